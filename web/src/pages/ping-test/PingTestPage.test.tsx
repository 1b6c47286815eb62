import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { useMemo } from 'react';
import { MemoryRouter, Route, Routes, useLocation, useNavigate } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { siteUrl } from '../../config';
import type { Item } from '../../data';
import { ItemsContext, type ItemsContextValue } from '../../data/itemsContext';
import { deferred } from '../../test/fakeHttp';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../test/fakeShell';
import { pingTestRoute } from '../../components';
import { PingTestPage } from './PingTestPage';

const catalogue = (): Item[] => [
  {
    iid: 9001,
    name: 'Harbour Racers',
    icon_uri: '',
    destinations: [
      { rid: 1, location: 'Loopback East', ip: '127.0.20.1', port: 10007, protocol: 'UDP', is_private: 0 },
      { rid: 2, location: 'Loopback West', ip: '127.0.20.2', port: 10007, protocol: 'TCP', is_private: 0 },
    ],
  },
];

interface Reply {
  readonly rtt: number;
  readonly error: string | null;
}

let shell: FakeShell;
let pings: { args: Record<string, unknown>; answer: ReturnType<typeof deferred<Reply>> }[];
let routeRequests: { url: string; signal: AbortSignal; answer: ReturnType<typeof deferred<Response>> }[];

const doNothing = () => undefined;

function Catalogue({ items, loading, children }: { items: readonly Item[]; loading: boolean; children: React.ReactNode }) {
  const value = useMemo<ItemsContextValue>(
    () => ({
      items,
      loading,
      error: false,
      setItems: doNothing,
      setLoading: doNothing,
      setError: doNothing,
      refetchItems: doNothing,
      setRefetchItems: doNothing,
    }),
    [items, loading],
  );
  return <ItemsContext value={value}>{children}</ItemsContext>;
}

function Elsewhere() {
  const navigate = useNavigate();
  const state: unknown = useLocation().state;
  return (
    <>
      <output data-testid="report-state">{JSON.stringify(state)}</output>
      <button onClick={() => void navigate('/destination/9001/ping/2')}>Go west</button>
    </>
  );
}

function page(items: readonly Item[], loading = false) {
  return (
    <Catalogue items={items} loading={loading}>
      <Routes>
        <Route path={pingTestRoute} element={<><PingTestPage /><Elsewhere /></>} />
        <Route path="/report-problem" element={<Elsewhere />} />
      </Routes>
    </Catalogue>
  );
}

interface PageEntry {
  readonly items?: readonly Item[];
  readonly loading?: boolean;
  readonly path?: string;
  readonly state?: unknown;
}

function renderPage({ items = catalogue(), loading = false, path = '/destination/9001/ping/1', state = null }: PageEntry = {}) {
  const view = render(<MemoryRouter initialEntries={[{ pathname: path, state }]}>{page(items, loading)}</MemoryRouter>);
  return {
    ...view,
    reload: (next: readonly Item[], nextLoading = false) => {
      view.rerender(<MemoryRouter initialEntries={[{ pathname: path, state }]}>{page(next, nextLoading)}</MemoryRouter>);
    },
  };
}

function present<T>(value: T | null | undefined): T {
  if (value === null || value === undefined) throw new Error('expected a value');
  return value;
}

function nth<T>(list: readonly T[], index: number): T {
  const entry = list[index];
  if (entry === undefined) throw new Error(`there is no entry ${String(index)}`);
  return entry;
}

const flush = () => act(() => vi.advanceTimersByTimeAsync(0));
const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
async function answerPing(index: number, reply: Reply | { refuse: string }) {
  const { answer } = nth(pings, index);
  if ('refuse' in reply) answer.reject(reply.refuse);
  else answer.resolve(reply);
  await flush();
}
async function answerRoutes(index: number, body: unknown, status = 200) {
  nth(routeRequests, index).answer.resolve(new Response(JSON.stringify(body), { status }));
  await flush();
}
const tile = (label: string) => present(screen.getByText(label).closest<HTMLElement>('.MuiCard-root'));
const tileText = (label: string) => tile(label).textContent;

beforeEach(() => {
  vi.useFakeTimers();
  shell = installFakeShell();
  pings = [];
  shell.handle('direct_ping', (args) => {
    const answer = deferred<Reply>();
    pings.push({ args, answer });
    return answer.promise;
  });
  routeRequests = [];
  vi.stubGlobal(
    'fetch',
    vi.fn((url: string, init: RequestInit) => {
      const answer = deferred<Response>();
      const signal = present(init.signal);
      signal.addEventListener('abort', () => {
        answer.reject(new DOMException('Fetch is aborted', 'AbortError'));
      });
      routeRequests.push({ url, signal, answer });
      return answer.promise;
    }),
  );
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  removeFakeShell();
});

describe('the probe loop', () => {
  it('keeps one call in flight and calls again 2,000 ms after each result', async () => {
    renderPage();
    await flush();
    expect(pings.map((ping) => ping.args)).toEqual([{ ip: '127.0.20.1', port: 10007, protocol: 'UDP' }]);
    await advance(10_000);
    expect(pings).toHaveLength(1);

    await answerPing(0, { rtt: 21.04, error: null });
    expect(tileText('Current ping')).toContain('21.0');
    await advance(1999);
    expect(pings).toHaveLength(1);
    await advance(1);
    expect(pings).toHaveLength(2);

    // A failure goes on the same way: no back-off.
    await answerPing(1, { refuse: 'invalid args `port` for command `direct_ping`' });
    await advance(2000);
    expect(pings).toHaveLength(3);
  });

  it('starts afresh with an empty list on a new record and drops the old loop\'s late result', async () => {
    const view = renderPage();
    await flush();
    await answerPing(0, { rtt: 30, error: null });
    await advance(2000);
    expect(pings).toHaveLength(2);

    // A catalogue load: the list empties while loading, then the same server comes as a new record.
    view.reload([], true);
    await flush();
    expect(screen.getByRole('progressbar')).toBeInTheDocument();
    view.reload(catalogue());
    await flush();
    expect(pings).toHaveLength(3);
    expect(tileText('Current ping')).toContain('Measuring...');

    await answerPing(1, { rtt: 99, error: null });
    expect(tileText('Current ping')).toContain('Measuring...');
    await advance(10_000);
    expect(pings).toHaveLength(3);

    await answerPing(2, { rtt: 12, error: null });
    expect(tileText('Average ping')).toContain('1 measurement');

    // New route parameters: a new loop on the other server.
    fireEvent.click(screen.getByRole('button', { name: 'Go west' }));
    await flush();
    expect(pings.at(-1)?.args).toEqual({ ip: '127.0.20.2', port: 10007, protocol: 'TCP' });
    expect(tileText('Average ping')).toContain('No data');
  });

  it('shows no data before the first result, then the failures and the newest 30', async () => {
    renderPage();
    await flush();
    expect(tileText('Current ping')).toMatch(/—ms.*Measuring\.\.\./);
    expect(tileText('Average ping')).toMatch(/—ms.*No data/);
    expect(tileText('Std Dev')).toMatch(/—ms.*No data/);
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();

    await answerPing(0, { rtt: 1000, error: '' });
    expect(tileText('Current ping')).toMatch(/—ms.*Measurement failed: Unknown error/);
    expect(screen.getByText('1 of 1 recent measurements failed (100.0%)')).toBeInTheDocument();
    expect(screen.getByTestId('status-dot')).toHaveStyle({ backgroundColor: 'rgb(237, 108, 2)' });

    await advance(2000);
    await answerPing(1, { rtt: 1000, error: 'Timeout' });
    expect(tileText('Current ping')).toContain('Measurement failed: Timeout');
    for (let index = 2; index < 31; index += 1) {
      await advance(2000);
      await answerPing(index, { rtt: index === 2 ? 20 : 10 + (index % 2) * 20, error: null });
    }
    // The two failures were the oldest of 31: only one of the newest 30 is left.
    expect(screen.getByText('1 of 30 recent measurements failed (3.3%)')).toBeInTheDocument();
    expect(tileText('Average ping')).toMatch(/20\.0ms.*29 measurements/);
    expect(tileText('Std Dev')).toMatch(/9\.8ms.*Very stable/);
    expect(tileText('Current ping')).toMatch(/10\.0ms.*Latest measurement/);
  });
});

describe('the guards', () => {
  const withoutWest = (): Item[] => {
    const game = nth(catalogue(), 0);
    return [{ ...game, destinations: [nth(game.destinations, 0)] }];
  };
  it.each([
    { name: 'an unknown game', items: catalogue(), path: '/destination/7/ping/1', state: null, text: 'Item not found.' },
    { name: 'an unknown server', items: withoutWest(), path: '/destination/9001/ping/2', state: null, text: 'Item not found.' },
    { name: 'an empty catalogue', items: [], path: '/destination/9001/ping/1', state: null, text: 'Item not found.' },
    { name: 'a hint not in the catalogue', items: withoutWest(), path: '/destination/9001/ping/2', state: { fromManual: true }, text: 'Destination not found.' },
    { name: 'a hint of an unknown game', items: catalogue(), path: '/destination/7/ping/1', state: { fromManual: true }, text: 'Destination not found.' },
    { name: 'fromManual not exactly true', items: withoutWest(), path: '/destination/9001/ping/2', state: { fromManual: 'yes' }, text: 'Item not found.' },
  ])('$name: "$text", no probes, and the estimate is still asked for', async ({ items, path, state, text }) => {
    renderPage({ items, path, state });
    await flush();
    expect(screen.getByText(text)).toBeInTheDocument();
    expect(pings).toHaveLength(0);
    expect(routeRequests).toHaveLength(1);
  });

  it('shows only a spinner while the catalogue loads, and asks for the estimate meanwhile', async () => {
    renderPage({ loading: true });
    await flush();
    expect(screen.getByRole('progressbar')).toBeInTheDocument();
    expect(screen.queryByRole('heading')).not.toBeInTheDocument();
    expect(routeRequests).toHaveLength(1);
  });

  it.each([
    { state: null, title: 'Harbour Racers', description: 'Loopback East' },
    { state: { fromManual: true, location: 'Hint Name' }, title: 'Hint Name', description: 'Destination-based ping test' },
    { state: { fromManual: true }, title: 'Loopback East', description: 'Destination-based ping test' },
  ])('heads the test with $title / $description', async ({ state, title, description }) => {
    renderPage({ state });
    await flush();
    expect(screen.getByText('Connection test')).toBeInTheDocument();
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent(title);
    expect(screen.getByText(description)).toBeInTheDocument();
  });
});

describe('the route estimates', () => {
  const section = () => within(present(screen.getByRole('heading', { name: 'Estimated routes with Orvanta VPN' }).parentElement));

  it('lists the routes with their path formatting and figures, and warns of unreliable ones', async () => {
    renderPage();
    await flush();
    expect(section().getByText('Calculating optimal path...')).toBeInTheDocument();
    await answerRoutes(0, {
      status: 200,
      pathes: [
        { path: 'Seoul <b>Tokyo</b><img src=x onerror=alert(1)>', expected_rttavg: 35.456, expected_rttstd: 1.2 },
        { path: 'far', expected_rttavg: 1200, expected_rttstd: 3 },
      ],
    });
    const rows = section().getAllByRole('row');
    expect(rows.map((row) => row.textContent)).toEqual([
      'PathAverage pingStd Dev',
      'Path #1Seoul Tokyo35.46\u00a0ms1.20\u00a0ms',
      'Path #2far1,200.00\u00a0ms3.00\u00a0ms',
    ]);
    expect(nth(rows, 1).querySelector('img')).toBeNull();
    expect(nth(rows, 1).querySelector('b')).toHaveTextContent('Tokyo');
    expect(section().getByText('Shortest path calculation results are unreliable')).toBeInTheDocument();
  });

  it('fails after 30,000 ms, offers "Retry", and the retry starts a new request', async () => {
    renderPage();
    await flush();
    await advance(29_999);
    expect(section().getByText('Calculating optimal path...')).toBeInTheDocument();
    await advance(1);
    expect(nth(routeRequests, 0).signal.aborted).toBe(true);
    expect(section().getByText('Could not calculate routes. Please try again.')).toBeInTheDocument();

    fireEvent.click(section().getByRole('button', { name: 'Retry' }));
    await flush();
    expect(routeRequests).toHaveLength(2);
    expect(section().getByText('Calculating optimal path...')).toBeInTheDocument();
    await answerRoutes(1, { status: 200, pathes: [] });
    expect(section().getByText('No routes available.')).toBeInTheDocument();
  });

  it('aborts a superseded run, whose late reply changes nothing', async () => {
    renderPage();
    await flush();
    fireEvent.click(screen.getByRole('button', { name: 'Go west' }));
    await flush();
    expect(routeRequests.map((request) => request.url.split('?')[1])).toEqual(['iid=9001&rid=1', 'iid=9001&rid=2']);
    expect(nth(routeRequests, 0).signal.aborted).toBe(true);
    await flush();
    expect(section().getByText('Calculating optimal path...')).toBeInTheDocument();
    await answerRoutes(1, { status: 500, msg: 'busy' });
    expect(section().getByText('Could not calculate routes. Please try again.')).toBeInTheDocument();
  });
});

describe('the VPN card', () => {
  async function withMean40AndRoute30() {
    renderPage();
    await flush();
    await answerPing(0, { rtt: 40, error: null });
    await answerRoutes(0, { status: 200, pathes: [{ path: 'p', expected_rttavg: 30, expected_rttstd: 2 }] });
    return screen.getByRole('region', { name: '25.0% lower estimated ping' });
  }

  it('shows the saving and opens the maker\'s site', async () => {
    shell.handle('plugin:opener|open_url', () => null);
    const card = await withMean40AndRoute30();
    expect(card).toHaveTextContent(/Direct connection · measured40\.0ms.*Orvanta VPN · estimated30\.0ms/);
    fireEvent.click(within(card).getByRole('button', { name: 'Explore Orvanta VPN' }));
    await flush();
    expect(shell.callsOf('plugin:opener|open_url')).toEqual([{ url: siteUrl }]);
    expect(within(card).queryByRole('alert')).not.toBeInTheDocument();
  });

  it('tells the address when the browser could not be opened, and forgets that at the next press', async () => {
    const opened = [deferred<null>(), deferred<null>()];
    shell.handle('plugin:opener|open_url', () => nth(opened, shell.callsOf('plugin:opener|open_url').length - 1).promise);
    const card = await withMean40AndRoute30();
    const button = within(card).getByRole('button', { name: 'Explore Orvanta VPN' });
    fireEvent.click(button);
    await flush();
    nth(opened, 0).reject('no handler');
    await flush();
    expect(within(card).getByRole('alert')).toHaveTextContent(`Could not open your browser. Visit ${siteUrl}.`);
    fireEvent.click(button);
    await flush();
    expect(within(card).queryByRole('alert')).not.toBeInTheDocument();
  });

  it('goes when the mean is no longer above the best route', async () => {
    await withMean40AndRoute30();
    await advance(2000);
    await answerPing(1, { rtt: 10, error: null });
    expect(screen.queryByRole('region')).not.toBeInTheDocument();
  });
});

describe('the report state', () => {
  const destination = { rid: 1, location: 'Loopback East', ip: '127.0.20.1', port: 10007, protocol: 'UDP' };

  it('carries the test in its key order, with path_error only after a failure', async () => {
    renderPage();
    await flush();
    await answerPing(0, { rtt: 1000, error: 'Timeout' });
    await answerRoutes(0, { status: 500, msg: 'No path' });
    fireEvent.click(screen.getByRole('link', { name: 'Report a problem' }));
    const sample = { time: expect.any(String) as unknown, rtt: null, error: 'Timeout', hasError: true };
    const text = screen.getByTestId('report-state').textContent;
    expect(JSON.parse(text)).toEqual({
      from: '/destination/9001/ping/1',
      measurements: {
        game: { iid: 9001, name: 'Harbour Racers' },
        destination,
        samples: [sample],
        paths: [],
        path_error: 'Error: No path',
      },
    });
    expect(text).toMatch(
      /^\{"from":.*"measurements":\{"game":\{"iid":.*"name":.*\},"destination":\{"rid":.*"location":.*"ip":.*"port":.*"protocol":.*\},"samples":\[\{"time":.*"rtt":.*"error":.*"hasError":.*\}\],"paths":\[\],"path_error":".*"\}\}$/,
    );
  });

  it('has no path_error while loading or after a success', async () => {
    renderPage();
    await flush();
    fireEvent.click(screen.getByRole('link', { name: 'Report a problem' }));
    expect(JSON.parse(screen.getByTestId('report-state').textContent)).toEqual({
      from: '/destination/9001/ping/1',
      measurements: { game: { iid: 9001, name: 'Harbour Racers' }, destination, samples: [], paths: [] },
    });
  });
});
