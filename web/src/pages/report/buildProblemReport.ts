import type { JsonValue } from '../../bridge';
import type { ItemsErrorRecord } from '../../data';
import type { ThemeMode } from '../../theme';
import type { NativeDiagnostics, ProblemReport } from './types';

/** What the page knows beside the native diagnostics when it builds a report. */
export interface ReportInputs {
  readonly description: string;
  readonly orvantaId: string;
  readonly locale: string;
  readonly theme: ThemeMode;
  readonly route: string;
  readonly itemsLoaded: number;
  readonly itemsError: boolean;
  readonly itemsErrors: readonly ItemsErrorRecord[];
  readonly measurementsIncluded: boolean;
  /** The ping test's measurements from the router state; absent when the page was opened otherwise. */
  readonly currentTest?: JsonValue;
}

/** The report of the page's state; every key in its place, optional keys left out rather than null. */
export function buildProblemReport(native: NativeDiagnostics, inputs: ReportInputs): ProblemReport {
  const username = inputs.orvantaId.trim();
  return {
    description: inputs.description.trim(),
    ...(username === '' ? {} : { username }),
    diagnostics: {
      schema_version: 1,
      product: 'Tarnwell',
      version: native.version,
      os: native.os,
      architecture: native.architecture,
      locale: inputs.locale,
      theme: inputs.theme,
      route: inputs.route,
      items_loaded: inputs.itemsLoaded,
      items_error: inputs.itemsError,
      items_errors: inputs.itemsErrors,
      concurrent_pings: native.concurrent_pings,
      runtime: native.runtime,
      measurements_included: inputs.measurementsIncluded,
      ...(inputs.measurementsIncluded
        ? {
            measurements: {
              node_pings: native.node_pings,
              relay_measurement: native.relay_measurement,
              ...(inputs.currentTest === undefined ? {} : { current_test: inputs.currentTest }),
            },
          }
        : {}),
    },
  };
}
