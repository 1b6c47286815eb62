import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../test/fakeShell';
import { buildProblemReport, type ReportInputs } from './buildProblemReport';
import { refreshReportDiagnostics } from './refreshReportDiagnostics';
import { reportRouterState } from './reportRouterState';
import { nativeDiagnostics } from './testDiagnostics';

const currentTest = {
  game: { iid: 3, name: 'Harbor Racers' },
  destination: { rid: 9, location: 'Seoul', ip: '127.0.20.1', port: 10007, protocol: 'UDP' },
  samples: [{ time: '10:00:01', rtt: null, error: 'timed out', hasError: true }],
  paths: [],
};

const itemsError = {
  url: 'http://127.0.0.1:47801/static/items_en.json',
  stage: 'http_status' as const,
  http_status: 503,
  time: '2026-01-01T00:00:00.000Z',
  message: 'Error: HTTP 503',
};

function inputs(overrides: Partial<ReportInputs> = {}): ReportInputs {
  return {
    description: '  Lag spikes every minute  ',
    orvantaId: '',
    locale: 'ko',
    theme: 'dark',
    route: '/report-problem',
    itemsLoaded: 4,
    itemsError: true,
    itemsErrors: [itemsError],
    measurementsIncluded: true,
    ...overrides,
  };
}

/** Every key path of a value, in the order JSON writes them. */
function keyPaths(value: unknown, prefix = ''): string[] {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return [];
  return Object.entries(value).flatMap(([key, inner]) => [`${prefix}${key}`, ...keyPaths(inner, `${prefix}${key}.`)]);
}

const diagnosticsKeys = [
  'schema_version',
  'product',
  'version',
  'os',
  'architecture',
  'locale',
  'theme',
  'route',
  'items_loaded',
  'items_error',
  'items_errors',
  'concurrent_pings',
  'runtime',
  'measurements_included',
];

describe('the report', () => {
  it('carries the page and native values in the order of its keys, native values unchanged', () => {
    const report = buildProblemReport(nativeDiagnostics(), inputs({ currentTest }));
    expect(JSON.stringify(report)).toBe(
      JSON.stringify({
        description: 'Lag spikes every minute',
        diagnostics: {
          schema_version: 1,
          product: 'Tarnwell',
          version: '0.1.7',
          os: 'windows',
          architecture: 'x86_64',
          locale: 'ko',
          theme: 'dark',
          route: '/report-problem',
          items_loaded: 4,
          items_error: true,
          items_errors: [itemsError],
          concurrent_pings: 5,
          runtime: { uptime_ms: 1_000 },
          measurements_included: true,
          measurements: {
            node_pings: [{ rtt_avg: 12.5, rtt_count: 3, rtt_stddev: 0.5, sid: 7 }],
            relay_measurement: { cycles_started: 1, status: 'in_progress' },
            current_test: currentTest,
          },
        },
      }),
    );
  });

  const withoutId = ['description', 'diagnostics'];
  const drawerMeasurements = ['node_pings', 'relay_measurement'];
  it.each([
    { name: 'a blank ID sends no username', given: { orvantaId: ' \t ' }, top: withoutId, measurements: drawerMeasurements },
    {
      name: 'an ID with blanks around it is sent trimmed',
      given: { orvantaId: '  gamer-01 ' },
      top: ['description', 'username', 'diagnostics'],
      measurements: drawerMeasurements,
    },
    {
      name: 'from a ping test: its measurements as current_test',
      given: { currentTest, route: '/destination/3/ping/9' },
      top: withoutId,
      measurements: [...drawerMeasurements, 'current_test'],
    },
    {
      name: 'unticked measurements: no measurements at all, even from a test',
      given: { currentTest, measurementsIncluded: false },
      top: withoutId,
      measurements: null,
    },
  ])('$name', ({ given, top, measurements }) => {
    const report = buildProblemReport(nativeDiagnostics(), inputs(given));
    const { diagnostics } = report;
    expect(Object.keys(report)).toEqual(top);
    const username = given.orvantaId?.trim();
    expect(report.username).toBe(username === '' ? undefined : username);
    expect(Object.keys(diagnostics)).toEqual(measurements ? [...diagnosticsKeys, 'measurements'] : diagnosticsKeys);
    expect(diagnostics.measurements ? Object.keys(diagnostics.measurements) : null).toEqual(measurements);
    expect(diagnostics.measurements_included).toBe(measurements !== null);
    expect(diagnostics.route).toBe(given.route ?? '/report-problem');
  });
});

describe('the router state', () => {
  it.each([
    { state: null, route: '/report-problem', test: undefined },
    { state: { from: '' }, route: '/report-problem', test: undefined },
    { state: { from: 42, measurements: 'none' }, route: '/report-problem', test: undefined },
    { state: { from: '/destination/3/ping/9', measurements: currentTest }, route: '/destination/3/ping/9', test: currentTest },
  ])('$state gives route $route', ({ state, route, test }) => {
    expect(reportRouterState(state)).toEqual(test ? { route, currentTest: test } : { route });
  });
});

describe('refreshing the native values', () => {
  let shell: FakeShell;
  beforeEach(() => {
    shell = installFakeShell();
  });
  afterEach(() => {
    removeFakeShell();
  });

  it('replaces only the native values and keeps every key, current_test included, in its place', async () => {
    const old = buildProblemReport(nativeDiagnostics(1_000), inputs({ currentTest, orvantaId: 'gamer' }));
    const fresh = { ...nativeDiagnostics(9_000), concurrent_pings: 12, node_pings: [], version: '0.1.8' };
    shell.handle('get_report_diagnostics', () => fresh);

    const refreshed = await refreshReportDiagnostics(old);

    expect(keyPaths(refreshed)).toEqual(keyPaths(old));
    expect(refreshed.diagnostics).toMatchObject({
      version: '0.1.8',
      concurrent_pings: 12,
      runtime: { uptime_ms: 9_000 },
      measurements: { node_pings: [], current_test: currentTest },
      items_errors: [itemsError],
    });
    expect(shell.callsOf('get_report_diagnostics')).toEqual([{}]);
  });

  it('passes a refusal on and leaves a report without measurements without them', async () => {
    const old = buildProblemReport(nativeDiagnostics(), inputs({ measurementsIncluded: false }));
    shell.handle('get_report_diagnostics', () => nativeDiagnostics(5));
    expect(Object.keys((await refreshReportDiagnostics(old)).diagnostics)).toEqual(diagnosticsKeys);

    shell.handle('get_report_diagnostics', () => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error
      throw 'Could not read runtime diagnostics';
    });
    await expect(refreshReportDiagnostics(old)).rejects.toBe('Could not read runtime diagnostics');
  });
});
