import type { JsonValue } from '../../bridge';

/** The page's own route, reported when the router state names no other. */
export const reportRoute = '/report-problem';

export interface ReportRouterState {
  readonly route: string;
  /** The ping test's measurements, when the page was opened from a test. */
  readonly currentTest?: JsonValue;
}

function isRecord(value: unknown): value is Readonly<Record<string, unknown>> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** What the report takes from the router state: the path it came from and a test's measurements. */
export function reportRouterState(state: unknown): ReportRouterState {
  const { from, measurements } = isRecord(state) ? state : {};
  const route = typeof from === 'string' && from !== '' ? from : reportRoute;
  return isRecord(measurements) ? { route, currentTest: measurements as JsonValue } : { route };
}
