import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { useEffect } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useItems, ItemsProvider, type Item } from '../../data';
import { i18n } from '../../i18n';
import { deferred, installFakeHttp, type FakeHttp, type FakeReply, type Responder } from '../../test/fakeHttp';
import { installFakeShell, removeFakeShell, type CommandHandler, type FakeShell } from '../../test/fakeShell';
import { ThemeProvider } from '../../theme';
import { ReportProblemPage } from './ReportProblemPage';
import { nativeDiagnostics } from './testDiagnostics';
import type { ProblemReport } from './types';

const receipt = { status: 200, report_id: '20260101120000-0123456789abcdef0123456789abcdef', forum_id: 7, topic_id: 3 };
const accepted: FakeReply = { status: 200, body: JSON.stringify(receipt) };
const demoItems: Item[] = [
  { iid: 1, name: 'Harbor Racers', icon_uri: '', destinations: [] },
  { iid: 2, name: 'Moonbase', icon_uri: '', destinations: [] },
];
const pingTestState = {
  from: '/destination/1/ping/4',
  measurements: {
    game: { iid: 1, name: 'Harbor Racers' },
    destination: { rid: 4, location: 'Seoul', ip: '127.0.20.1', port: 10007, protocol: 'UDP' },
    samples: [{ time: '10:00:01', rtt: 21.5, error: null, hasError: false }],
    paths: [],
  },
};

let shell: FakeShell;
let http: FakeHttp;
let reply: Responder;
let collect: CommandHandler;

/** The catalogue as the frame's load would have left it. */
function LoadedItems({ children }: { readonly children: React.ReactNode }) {
  const { setItems } = useItems();
  useEffect(() => {
    setItems(demoItems);
  }, [setItems]);
  return children;
}

function renderPage(entry: string | { pathname: string; state: unknown } = '/report-problem') {
  return render(
    <MemoryRouter initialEntries={[entry]}>
      <ThemeProvider>
        <ItemsProvider>
          <LoadedItems>
            <Routes>
              <Route path="/report-problem" element={<ReportProblemPage />} />
              <Route path="/destination/:iid/ping/:rid" element={<ReportProblemPage />} />
              <Route path="/" element={<p>Game library page</p>} />
            </Routes>
          </LoadedItems>
        </ItemsProvider>
      </ThemeProvider>
    </MemoryRouter>,
  );
}

const sendButton = () => screen.getByRole('button', { name: /Send report|Sending/ });
const descriptionField = () => document.getElementById('problem-description') as HTMLTextAreaElement;
const reportForm = () => {
  const { form } = descriptionField();
  if (!form) throw new Error('the description field is in no form');
  return form;
};
const idField = () => screen.getByRole('textbox', { name: 'Orvanta ID (optional)' });
const measurementsBox = () => screen.getByRole('checkbox', { name: /Include ping measurements/ });
const collections = () => shell.callsOf('get_report_diagnostics').length;
const previewText = () => JSON.parse(document.querySelector('pre')?.textContent ?? 'null') as ProblemReport['diagnostics'];
const sentReports = () =>
  http.requests.map((request) => JSON.parse(new TextDecoder().decode(Uint8Array.from(request.data ?? []))) as ProblemReport);
const refused = () => {
  // eslint-disable-next-line @typescript-eslint/only-throw-error
  throw 'Could not read runtime diagnostics';
};

function describe_(text: string) {
  fireEvent.change(descriptionField(), { target: { value: text } });
}

beforeEach(() => {
  shell = installFakeShell();
  collect = () => nativeDiagnostics();
  shell.handle('get_report_diagnostics', (args) => collect(args));
  reply = () => accepted;
  http = installFakeHttp(shell, (request) => reply(request));
});
afterEach(async () => {
  await act(() => i18n.changeLanguage('en'));
  vi.useRealTimers();
  removeFakeShell();
});

describe('collecting the diagnostics', () => {
  const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

  it('collects on open, then 5,000 ms after each collection ended, never two at once', async () => {
    vi.useFakeTimers();
    const first = deferred<unknown>();
    collect = () => first.promise;
    renderPage();
    describe_('The game stutters');

    expect(collections()).toBe(1);
    expect(screen.getByText('Loading...')).toBeInTheDocument();
    expect(sendButton()).toBeDisabled();
    await advance(20_000);
    expect(collections()).toBe(1);

    collect = () => nativeDiagnostics(2_000);
    await act(async () => {
      first.resolve(nativeDiagnostics(1_000));
      await first.promise;
    });
    expect(screen.queryByText('Loading...')).not.toBeInTheDocument();
    expect(previewText().runtime).toEqual({ uptime_ms: 1_000 });
    expect(sendButton()).toBeEnabled();

    await advance(4_999);
    expect(collections()).toBe(1);
    await advance(1);
    expect(collections()).toBe(2);
    expect(previewText().runtime).toEqual({ uptime_ms: 2_000 });
    await advance(5_000);
    expect(collections()).toBe(3);
  });

  it('shows a refusal with Retry, which collects at once and ignores the stopped collection', async () => {
    vi.useFakeTimers();
    collect = refused;
    const { unmount } = renderPage();
    await advance(0);
    expect(screen.getByRole('alert')).toHaveTextContent('Could not collect diagnostics.');
    expect(screen.queryByText('Loading...')).not.toBeInTheDocument();

    // The loop goes on by itself: its next call is still pending when Retry starts a new one.
    const stale = deferred<unknown>();
    collect = () => stale.promise;
    await advance(5_000);
    expect(collections()).toBe(2);
    const fresh = deferred<unknown>();
    collect = () => fresh.promise;
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(collections()).toBe(3);
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();

    await act(async () => {
      stale.resolve(nativeDiagnostics(111));
      await stale.promise;
    });
    expect(screen.getByText('Loading...')).toBeInTheDocument();
    await act(async () => {
      fresh.resolve(nativeDiagnostics(333));
      await fresh.promise;
    });
    expect(previewText().runtime).toEqual({ uptime_ms: 333 });

    // A later refusal keeps the last object: the alert shows and sending stays possible.
    collect = refused;
    describe_('Still broken');
    await advance(5_000);
    expect(screen.getByRole('alert')).toHaveTextContent('Could not collect diagnostics.');
    expect(sendButton()).toBeEnabled();

    unmount();
    await advance(60_000);
    expect(collections()).toBe(4);
  });
});

describe('the description count', () => {
  it.each([
    { text: ' \n\t ', shown: '0 / 4,000', invalid: false, sendable: false },
    { text: '😀', shown: '1 / 4,000', invalid: false, sendable: true },
    { text: ` ${'😀'.repeat(4_000)} `, shown: '4,000 / 4,000', invalid: false, sendable: true },
    { text: 'a'.repeat(4_001), shown: '4,001 / 4,000', invalid: true, sendable: false },
  ])('$shown: sendable $sendable', async ({ text, shown, invalid, sendable }) => {
    renderPage();
    await screen.findByText('Preview diagnostic information');
    describe_(text);

    expect(screen.getByText(shown)).toBeInTheDocument();
    expect(descriptionField()).toHaveAttribute('aria-invalid', String(invalid));
    expect(sendButton()).toHaveProperty('disabled', !sendable);
    fireEvent.submit(reportForm());
    await act(() => Promise.resolve());
    expect(http.requests).toHaveLength(sendable ? 1 : 0);
  });

  it('shows the count in the page language', async () => {
    await act(() => i18n.changeLanguage('de_DE'));
    renderPage();
    describe_('a'.repeat(1_234));
    expect(screen.getByText('1.234 / 4.000')).toBeInTheDocument();
  });
});

describe('sending', () => {
  it('sends once on a double submit and shows the receipt; collection goes on', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    renderPage({ pathname: '/report-problem', state: pingTestState });
    await screen.findByText('Preview diagnostic information');
    fireEvent.change(idField(), { target: { value: '  gamer-01  ' } });
    describe_('  Spikes every minute ');

    const form = reportForm();
    fireEvent.click(sendButton());
    fireEvent.submit(form);
    fireEvent.click(sendButton());
    expect(sendButton()).toHaveTextContent('Sending...');
    expect(descriptionField()).toBeDisabled();
    expect(idField()).toBeDisabled();
    expect(measurementsBox()).toBeDisabled();

    const status = await screen.findByRole('status');
    expect(within(status).getByText(receipt.report_id)).toHaveStyle({ fontSize: '13px', userSelect: 'all' });
    expect(within(status).getByText('Report received')).toBeInTheDocument();
    expect(http.requests).toHaveLength(1);
    expect(collections()).toBe(2);

    const [sent] = sentReports();
    expect(sent?.description).toBe('Spikes every minute');
    expect(sent?.username).toBe('gamer-01');
    expect(sent?.diagnostics.route).toBe('/destination/1/ping/4');
    expect(sent?.diagnostics.items_loaded).toBe(2);
    expect(sent?.diagnostics.measurements?.current_test).toEqual(pingTestState.measurements);

    await act(() => vi.advanceTimersByTimeAsync(5_000));
    expect(collections()).toBe(3);
    fireEvent.click(within(status).getByRole('link', { name: 'Back to games' }));
    expect(screen.getByText('Game library page')).toBeInTheDocument();
  });

  const hugeNodePings = () => ({ ...nativeDiagnostics(), node_pings: ['x'.repeat(262_144)] });
  it.each([
    { name: 'an error status', setUp: () => (reply = () => ({ ...accepted, status: 503 })), requests: 1, message: 'Could not send' },
    { name: 'a failed check', setUp: () => (reply = () => ({ status: 200, body: '{"status":200}' })), requests: 1, message: 'Could not send' },
    { name: 'a reply that is no JSON', setUp: () => (reply = () => ({ status: 200, body: 'busy' })), requests: 1, message: 'Could not send' },
    { name: 'a network failure', setUp: () => (reply = refused), requests: 1, message: 'Could not send' },
    { name: 'a refused refresh', setUp: () => (collect = refused), requests: 0, message: 'Could not send' },
    { name: 'a refresh too large to send', setUp: () => (collect = hugeNodePings), requests: 0, message: 'too large' },
  ])('keeps the form after $name', async ({ setUp, requests, message }) => {
    renderPage();
    await screen.findByText('Preview diagnostic information');
    fireEvent.change(idField(), { target: { value: 'gamer-01' } });
    describe_('Disconnects at night');
    fireEvent.click(measurementsBox());
    fireEvent.click(measurementsBox());
    setUp();

    fireEvent.click(sendButton());
    const expected =
      message === 'too large'
        ? 'The report is too large. Turn off measurement attachments and try again.'
        : 'Could not send the report. Your description has been kept. Please try again.';
    // On a slow machine the periodic refresh may fail meanwhile too and show its own alert.
    await waitFor(() => {
      expect(screen.getAllByRole('alert').map((alert) => alert.textContent)).toContain(expected);
    });
    expect(http.requests).toHaveLength(requests);
    expect(descriptionField()).toHaveValue('Disconnects at night');
    expect(idField()).toHaveValue('gamer-01');
    expect(measurementsBox()).toBeChecked();
    expect(sendButton()).toBeEnabled();
  });

  it('leaves the measurements out at once when unticked, and sends without them', async () => {
    renderPage({ pathname: '/report-problem', state: pingTestState });
    await screen.findByText('Preview diagnostic information');
    expect(previewText().measurements?.current_test).toEqual(pingTestState.measurements);

    fireEvent.click(measurementsBox());
    expect(previewText()).toMatchObject({ measurements_included: false });
    expect(previewText()).not.toHaveProperty('measurements');

    describe_('No attachments please');
    fireEvent.click(sendButton());
    await screen.findByRole('status');
    expect(sentReports()[0]?.diagnostics).not.toHaveProperty('measurements');
  });
});
