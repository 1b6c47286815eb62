import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import toast, { Toaster, useToasterStore } from 'react-hot-toast';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { i18n, supportedLanguages } from '../../i18n';
import { deferred } from '../../test/fakeHttp';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../test/fakeShell';
import { SettingsPage } from './SettingsPage';

let shell: FakeShell;

function renderPage() {
  return render(
    <>
      <Toaster />
      <SettingsPage />
    </>,
  );
}

const slider = () => screen.getByRole('slider', { name: 'Concurrent ping tests' });
const shownValue = () => screen.getByText('Current value:').parentElement?.textContent.replace('Current value:', '');
const sentPings = () => shell.callsOf('set_concurrent_pings').map((args) => args.pings);
const storedValue = (value: number) => {
  shell.handle('get_concurrent_pings', () => value);
};

// The slider's rail spans 49 px from x = 0: the value under x is x + 1. jsdom lays nothing out and
// has no pointer capture.
function layOutSlider() {
  const root = slider().closest('.MuiSlider-root');
  if (!(root instanceof HTMLElement)) throw new Error('no slider root');
  root.hasPointerCapture = () => false;
  vi.spyOn(root, 'getBoundingClientRect').mockReturnValue(DOMRect.fromRect({ x: 0, y: 0, width: 49, height: 20 }));
  return root;
}
// Renders the page once the native core's answer is on show, so that it cannot overtake the test.
async function renderWithStored(value: number) {
  storedValue(value);
  renderPage();
  await vi.waitFor(() => {
    expect(shownValue()).toBe(String(value));
  });
}

const pointerAt = (value: number, buttons = 1) => ({ pointerId: 1, button: 0, buttons, clientX: value - 1, clientY: 10 });

beforeEach(() => {
  shell = installFakeShell();
  storedValue(5);
  shell.handle('set_concurrent_pings', () => null);
});
afterEach(async () => {
  act(() => {
    toast.remove();
  });
  await act(() => i18n.changeLanguage('en'));
  vi.restoreAllMocks();
  removeFakeShell();
});

describe('the concurrency value', () => {
  it('shows 5 and "Safe" until the native core answers, then the stored value once asked', async () => {
    const answer = deferred<number>();
    shell.handle('get_concurrent_pings', () => answer.promise);
    renderPage();
    expect(shownValue()).toBe('5');
    expect(screen.getByText('Safe')).toBeInTheDocument();
    await act(async () => {
      answer.resolve(33);
      await answer.promise;
    });
    expect(shownValue()).toBe('33');
    expect(screen.getByText('Caution')).toBeInTheDocument();
    expect(slider()).toHaveAttribute('aria-valuenow', '33');
    expect(shell.callsOf('get_concurrent_pings')).toEqual([{}]);
  });

  it.each([
    { stored: 0, band: 'Safe', thumb: '1' },
    { stored: 80, band: 'Advanced', thumb: '50' },
  ])('shows a stored $stored as it is, band $band, with the thumb at $thumb', async ({ stored, band, thumb }) => {
    await renderWithStored(stored);
    expect(screen.getByText(band)).toBeInTheDocument();
    expect(slider()).toHaveAttribute('aria-valuenow', thumb);
  });

  it('takes a late answer over a value the user already moved to', async () => {
    const answer = deferred<number>();
    shell.handle('get_concurrent_pings', () => answer.promise);
    renderPage();
    fireEvent.pointerDown(layOutSlider(), pointerAt(20));
    fireEvent.pointerMove(document, pointerAt(22));
    expect(shownValue()).toBe('22');
    await act(async () => {
      answer.resolve(12);
      await answer.promise;
    });
    expect(shownValue()).toBe('12');
    expect(screen.getByText('Recommended')).toBeInTheDocument();
  });
});

describe('committing a value', () => {
  it('sends nothing while the thumb is dragged, and the value where it is released', async () => {
    await renderWithStored(7);
    const root = layOutSlider();
    fireEvent.pointerDown(root, pointerAt(7));
    fireEvent.pointerMove(document, pointerAt(18));
    fireEvent.pointerMove(document, pointerAt(41));
    expect(shownValue()).toBe('41');
    expect(screen.getByText('Advanced')).toBeInTheDocument();
    expect(sentPings()).toEqual([]);

    fireEvent.pointerUp(document, pointerAt(41, 0));
    expect(sentPings()).toEqual([41]);
    expect(await screen.findByText('Changes will be applied after restart.')).toBeInTheDocument();
  });

  it.each([
    { press: 'on the thumb, released where it started', at: 7 },
    { press: 'on the rail', at: 30 },
  ])('sends the value of a press $press', async ({ at }) => {
    await renderWithStored(7);
    fireEvent.pointerDown(layOutSlider(), pointerAt(at));
    fireEvent.pointerUp(document, pointerAt(at, 0));
    expect(sentPings()).toEqual([at]);
    expect(shownValue()).toBe(String(at));
    expect(await screen.findByText('Changes will be applied after restart.')).toBeInTheDocument();
  });

  it('sends each keyboard step, also one that cannot go further', async () => {
    await renderWithStored(49);
    fireEvent.keyDown(slider(), { key: 'ArrowRight' });
    fireEvent.keyDown(slider(), { key: 'ArrowRight' });
    fireEvent.keyDown(slider(), { key: 'ArrowLeft' });
    expect(sentPings()).toEqual([50, 50, 49]);
    expect(shownValue()).toBe('49');
  });
});

describe('repeated toasts', () => {
  // The toast library's own time on screen for plain and error toasts.
  const toastMs = 4000;

  // The messages of the toasts on screen, as the toast library holds them.
  function VisibleToasts() {
    const { toasts } = useToasterStore();
    // The page's toasts carry plain texts.
    const visible = toasts.filter((shown) => shown.visible).map((shown) => shown.message as string);
    return <output data-testid="visible-toasts">{JSON.stringify(visible)}</output>;
  }
  const visibleToasts = () => JSON.parse(screen.getByTestId('visible-toasts').textContent) as unknown;

  afterEach(() => {
    vi.useRealTimers();
  });

  it.each([
    { kind: 'confirmation', text: 'Changes will be applied after restart.', stored: true },
    { kind: 'failure', text: 'Could not save settings.', stored: false },
  ])('six commits a second apart show one $kind, for its full time after the last', async ({ text, stored }) => {
    vi.useFakeTimers();
    if (!stored) {
      shell.handle('set_concurrent_pings', () => {
        // eslint-disable-next-line @typescript-eslint/only-throw-error
        throw 'disk full';
      });
    }
    render(<VisibleToasts />);
    await renderWithStored(30);
    for (let step = 0; step < 6; step += 1) {
      fireEvent.keyDown(slider(), { key: 'ArrowLeft' });
      await act(() => vi.advanceTimersByTimeAsync(1000));
      expect(screen.getAllByText(text)).toHaveLength(1);
    }
    expect(sentPings()).toEqual([29, 28, 27, 26, 25, 24]);

    // The last commit was a second ago.
    await act(() => vi.advanceTimersByTimeAsync(toastMs - 1000 - 100));
    expect(visibleToasts()).toEqual([text]);
    await act(() => vi.advanceTimersByTimeAsync(200));
    expect(visibleToasts()).toEqual([]);
  });
});

describe('failures', () => {
  it('keeps 5 when the value cannot be read, with its own message only', async () => {
    shell.handle('get_concurrent_pings', () => {
      // The native core rejects with plain texts.
      // eslint-disable-next-line @typescript-eslint/only-throw-error
      throw 'Could not read app settings';
    });
    renderPage();
    expect(await screen.findByText('Could not load settings.')).toBeInTheDocument();
    expect(shownValue()).toBe('5');
    expect(screen.queryByText(/read app settings/)).toBeNull();
  });

  it('keeps the new value on show when it cannot be stored, with its own message only', async () => {
    shell.handle('set_concurrent_pings', () => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error
      throw 'disk full';
    });
    await renderWithStored(20);
    fireEvent.keyDown(slider(), { key: 'ArrowRight' });
    expect(await screen.findByText('Could not save settings.')).toBeInTheDocument();
    expect(shownValue()).toBe('21');
    expect(screen.queryByText(/disk full/)).toBeNull();
    expect(screen.queryByText('Changes will be applied after restart.')).toBeNull();
  });
});

describe('the language select', () => {
  it('offers the twelve languages in menu order, by native name, the flag hidden', async () => {
    const user = userEvent.setup();
    renderPage();
    await user.click(screen.getByRole('combobox', { name: 'Language' }));
    const options = within(screen.getByRole('listbox')).getAllByRole('option');
    expect(options.map((option) => [option.dataset.value, option.textContent])).toEqual(
      supportedLanguages.map(({ code, flag, name }) => [code, flag + name]),
    );
    expect(options.map((option) => within(option).getByText(/./u, { selector: '[aria-hidden="true"]' }).textContent)).toEqual(
      supportedLanguages.map(({ flag }) => flag),
    );
    expect(screen.getByRole('option', { name: 'English' })).toHaveAttribute('aria-selected', 'true');
  });

  it('switches to Korean and confirms in Korean', async () => {
    const user = userEvent.setup();
    renderPage();
    await user.click(screen.getByRole('combobox', { name: 'Language' }));
    await user.click(screen.getByRole('option', { name: '한국어' }));
    expect(i18n.language).toBe('ko');
    const confirmation = i18n.getFixedT('ko')('Language changed successfully');
    expect(confirmation).not.toBe('Language changed successfully');
    expect(await screen.findByText(confirmation)).toBeInTheDocument();
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent(i18n.getFixedT('ko')('Settings'));
    expect(screen.getByRole('combobox', { name: i18n.getFixedT('ko')('Language') })).toHaveTextContent('한국어');
  });
});

describe('the recommendations', () => {
  it('show each range in bold after a bullet', () => {
    renderPage();
    const box = screen.getByRole('heading', { name: 'Recommendations' }).closest('.MuiPaper-root');
    if (!(box instanceof HTMLElement)) throw new Error('no recommendations box');
    expect([...box.querySelectorAll('strong')].map((strong) => strong.textContent)).toEqual([
      '1-10:',
      '11-25:',
      '26-40:',
      '41-50:',
    ]);
    expect(within(box).getByText(/Balanced performance/).textContent).toBe('• 11-25: Balanced performance');
    expect(box.textContent).not.toContain('<');
  });
});
