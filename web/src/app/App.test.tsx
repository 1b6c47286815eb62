import { act, render, screen, within } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { MemoryRouter, useLocation } from 'react-router';
import { useItems, ItemsProvider } from '../data';
import { i18n } from '../i18n';
import { deferred, installFakeHttp, type FakeReply, type Responder } from '../test/fakeHttp';
import { installFakeShell, removeFakeShell, type FakeShell } from '../test/fakeShell';
import { ThemeProvider } from '../theme';
import { App } from './App';

const catalogueOf = (name: string): FakeReply => ({
  status: 200,
  body: JSON.stringify({ items: [{ iid: 1, name, icon_uri: '', destinations: [] }] }),
});

let shell: FakeShell;
let reply: Responder;
let scrollTo: ReturnType<typeof vi.fn>;

function Probe() {
  const { pathname } = useLocation();
  const { items, loading, error, refetchItems } = useItems();
  return (
    <>
      <output data-testid="path">{pathname}</output>
      <output data-testid="items">{JSON.stringify({ loading, error, names: items.map((item) => item.name) })}</output>
      <button onClick={refetchItems}>Probe retry</button>
    </>
  );
}

function renderApp(entry: string | { pathname: string; state: unknown }) {
  return render(
    <MemoryRouter initialEntries={[entry]}>
      <ThemeProvider>
        <ItemsProvider>
          <App />
          <Probe />
        </ItemsProvider>
      </ThemeProvider>
    </MemoryRouter>,
  );
}

const path = () => screen.getByTestId('path').textContent;
const itemsState = () => JSON.parse(screen.getByTestId('items').textContent) as unknown;
// While the drawer is open (or closing) the frame behind it is hidden from assistive technology.
const menuButton = () => screen.getByRole('button', { name: 'Open menu', hidden: true });

beforeEach(() => {
  shell = installFakeShell();
  reply = () => catalogueOf('Harbor Racers');
  installFakeHttp(shell, (request) => reply(request));
  scrollTo = vi.fn();
  window.scrollTo = scrollTo as unknown as typeof window.scrollTo;
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});
afterEach(async () => {
  await act(() => i18n.changeLanguage('en'));
  vi.restoreAllMocks();
  removeFakeShell();
});

describe('the back button', () => {
  it.each([
    { from: '/destination/12', state: null, to: '/' },
    { from: '/destination/12/ping/3', state: null, to: '/destination/12' },
    { from: '/destination/12/ping/3', state: { fromManual: true }, to: '/tarn-well/manual' },
    { from: '/destination/12/ping/3', state: { fromManual: 'yes' }, to: '/destination/12' },
    { from: '/tarn-well/manual', state: null, to: '/' },
    { from: '/destination/nowhere/else', state: null, to: '/' },
  ])('leads from $from (state $state) to $to', async ({ from, state, to }) => {
    renderApp({ pathname: from, state });
    await userEvent.click(screen.getByRole('button', { name: 'Go back' }));
    expect(path()).toBe(to);
  });

  it.each(['/', '/help', '/settings', '/report-problem', '/unknown'])('is absent on %s', (at) => {
    renderApp(at);
    expect(screen.queryByRole('button', { name: 'Go back' })).toBeNull();
  });
});

describe('the header title', () => {
  it.each([
    ['/', 'Game library'],
    ['/destination/12', 'Game library'],
    ['/destination/12/ping/3', 'Game library'],
    ['/tarn-well/manual', 'Destinations'],
    ['/settings', 'Settings'],
    ['/help', 'Help'],
    ['/report-problem', 'Report a problem'],
    ['/settings/more', 'Game library'],
  ])('on %s is %j', (at, title) => {
    renderApp(at);
    expect(within(screen.getByRole('banner')).getByText(title)).toBeInTheDocument();
  });

  it('follows the language', async () => {
    renderApp('/settings');
    await act(() => i18n.changeLanguage('de_DE'));
    expect(within(screen.getByRole('banner')).getByText(i18n.t('Settings'))).toBeInTheDocument();
    expect(i18n.t('Settings')).not.toBe('Settings');
  });
});

describe('the navigation drawer', () => {
  it('opens from the menu button, marks the active entry and closes on navigation', async () => {
    const user = userEvent.setup();
    renderApp('/destination/5');
    expect(menuButton()).toHaveAttribute('aria-expanded', 'false');
    expect(menuButton()).not.toHaveAttribute('aria-controls');

    await user.click(menuButton());
    expect(menuButton()).toHaveAttribute('aria-controls', 'navigation-drawer');
    expect(screen.getByRole('dialog', { name: 'Tarnwell' })).toHaveAttribute('id', 'navigation-drawer');
    const nav = screen.getByRole('navigation', { name: 'Main navigation' });
    expect(within(nav).getAllByRole('listitem').map((item) => item.textContent)).toEqual([
      'Game library',
      'Destinations',
      'Settings',
      'Help',
      'Report a problem',
    ]);
    expect(within(nav).getByRole('link', { name: 'Game library' })).toHaveAttribute('aria-current', 'page');
    expect(within(nav).getByRole('link', { name: 'Settings' })).not.toHaveAttribute('aria-current');

    const scrollsBefore = scrollTo.mock.calls.length;
    await user.click(within(nav).getByRole('link', { name: 'Settings' }));
    expect(path()).toBe('/settings');
    expect(menuButton()).toHaveAttribute('aria-expanded', 'false');
    expect(scrollTo.mock.calls.length).toBe(scrollsBefore + 1);
    expect(scrollTo).toHaveBeenLastCalledWith(0, 0);
  });

  it('closes from its own close button and leads to help from "Quick Start"', async () => {
    const user = userEvent.setup();
    renderApp('/');
    await user.click(menuButton());
    await user.click(screen.getByRole('button', { name: 'Close menu' }));
    expect(menuButton()).toHaveAttribute('aria-expanded', 'false');

    await user.click(menuButton());
    await user.click(screen.getByRole('link', { name: 'Quick Start' }));
    expect(path()).toBe('/help');
    expect(menuButton()).toHaveAttribute('aria-expanded', 'false');
  });
});

describe('native navigation events', () => {
  it('open their pages while mounted and are unsubscribed at unmount', async () => {
    const { unmount } = renderApp('/settings');
    await vi.waitFor(() => {
      expect(shell.callsOf('plugin:event|listen')).toHaveLength(3);
    });
    for (const [event, to] of [
      ['navigate-to-help', '/help'],
      ['navigate-to-home', '/'],
      ['navigate-to-settings', '/settings'],
    ] as const) {
      act(() => {
        shell.emit(event, null);
      });
      expect(path()).toBe(to);
    }
    unmount();
    await vi.waitFor(() => {
      // The library page, opened on the way, ends subscriptions of its own.
      const navigationEvents = shell
        .callsOf('plugin:event|unlisten')
        .map((args) => String(args.event))
        .filter((event) => event.startsWith('navigate-'));
      expect(navigationEvents).toEqual([
        'navigate-to-home',
        'navigate-to-help',
        'navigate-to-settings',
      ]);
    });
  });
});

describe('the catalogue load', () => {
  it('shows only the newest run when the language changes twice during a load', async () => {
    const replies = new Map([
      ['en', deferred<FakeReply>()],
      ['ko', deferred<FakeReply>()],
      ['de', deferred<FakeReply>()],
    ]);
    reply = (request) => replies.get(/items_(.*)\.json$/.exec(request.url)?.[1] ?? '')?.promise ?? catalogueOf('?');
    renderApp('/');
    await act(() => i18n.changeLanguage('ko'));
    await act(() => i18n.changeLanguage('de_DE'));

    await act(async () => {
      replies.get('en')?.resolve(catalogueOf('English game'));
      await replies.get('en')?.promise;
    });
    expect(itemsState()).toEqual({ loading: true, error: false, names: [] });

    await act(async () => {
      replies.get('de')?.resolve(catalogueOf('Deutsches Spiel'));
      await replies.get('de')?.promise;
    });
    await vi.waitFor(() => {
      expect(itemsState()).toEqual({ loading: false, error: false, names: ['Deutsches Spiel'] });
    });

    await act(async () => {
      replies.get('ko')?.resolve(catalogueOf('한국 게임'));
      await replies.get('ko')?.promise;
    });
    expect(itemsState()).toEqual({ loading: false, error: false, names: ['Deutsches Spiel'] });
  });

  it('leaves out the entries that cannot be shown, says which, and shows the rest', async () => {
    const destination = { rid: 2, location: 'Loopback West', ip: '127.0.20.2', port: 10007, protocol: 'UDP', is_private: 0 };
    const items = [
      { iid: 1, name: 'Harbor Racers', icon_uri: '', destinations: [destination] },
      { iid: 2, name: 7, icon_uri: '', destinations: [] },
      { iid: 3, name: null, icon_uri: '', destinations: [] },
      { iid: 4, name: { en: 'Object' }, icon_uri: '', destinations: [] },
      { iid: 5, name: ['Array'], icon_uri: '', destinations: [] },
      { iid: 6, icon_uri: '', destinations: [] },
      { iid: 7, name: 'No destinations list', icon_uri: '', destinations: null },
      8,
      null,
      { iid: '../../settings', name: 'Climbing id', icon_uri: '', destinations: [] },
      {
        iid: 11,
        name: 'Some servers broken',
        icon_uri: { src: 'x' },
        destinations: [null, { ...destination, rid: 'x' }, { ...destination, location: {} }, destination],
      },
    ];
    reply = () => ({ status: 200, body: JSON.stringify({ items }) });
    renderApp('/');
    await vi.waitFor(() => {
      expect(itemsState()).toEqual({ loading: false, error: false, names: ['Harbor Racers', 'Some servers broken'] });
    });
    const grid = screen.getByRole('list', { name: 'Game library' });
    expect(within(grid).getAllByRole('link').map((tile) => [tile.getAttribute('href'), tile.textContent])).toEqual([
      ['/destination/1', 'Harbor Racers1 destination'],
      ['/destination/11', 'Some servers broken1 destination'],
    ]);
    expect(console.warn).toHaveBeenCalledExactlyOnceWith(
      'Left out catalogue entries that cannot be shown: items[1]: name is not text; items[2]: name is not text; ' +
        'items[3]: name is not text; items[4]: name is not text; items[5]: name is not text; ' +
        'items[6]: destinations is not a list; items[7]: not an object; items[8]: not an object; ' +
        'items[9]: iid is not a number; items[10].destinations[0]: not an object; and 3 more',
    );
  });

  it('raises the error flag on a failed load, and a retry loads again', async () => {
    reply = () => ({ status: 502, statusText: 'Bad Gateway', body: '' });
    renderApp('/');
    await vi.waitFor(() => {
      expect(itemsState()).toEqual({ loading: false, error: true, names: [] });
    });
    expect(console.error).toHaveBeenCalledWith('Failed to load items:', new Error('Failed to fetch initial items.'));

    reply = () => catalogueOf('Harbor Racers');
    await userEvent.click(screen.getByRole('button', { name: 'Probe retry' }));
    await vi.waitFor(() => {
      expect(itemsState()).toEqual({ loading: false, error: false, names: ['Harbor Racers'] });
    });
  });
});
