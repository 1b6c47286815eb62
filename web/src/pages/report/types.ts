import type { JsonValue } from '../../bridge';
import type { ItemsErrorRecord } from '../../data';
import type { ThemeMode } from '../../theme';

/** The answer of `get_report_diagnostics`; the page copies these values and looks at nothing inside. */
export interface NativeDiagnostics {
  readonly version: JsonValue;
  readonly os: JsonValue;
  readonly architecture: JsonValue;
  readonly concurrent_pings: JsonValue;
  readonly runtime: JsonValue;
  readonly node_pings: JsonValue;
  readonly relay_measurement: JsonValue;
}

/** The attached measurements, keys in the order they are sent. */
export interface ReportMeasurements {
  readonly node_pings: JsonValue;
  readonly relay_measurement: JsonValue;
  /** The ping test's measurements as its router state carried them. */
  readonly current_test?: JsonValue;
}

/** The report's `diagnostics`, keys in the order they are sent. */
export interface ReportDiagnostics {
  readonly schema_version: 1;
  readonly product: 'Tarnwell';
  readonly version: JsonValue;
  readonly os: JsonValue;
  readonly architecture: JsonValue;
  readonly locale: string;
  readonly theme: ThemeMode;
  readonly route: string;
  readonly items_loaded: number;
  readonly items_error: boolean;
  readonly items_errors: readonly ItemsErrorRecord[];
  readonly concurrent_pings: JsonValue;
  readonly runtime: JsonValue;
  readonly measurements_included: boolean;
  readonly measurements?: ReportMeasurements;
}

/** What is sent to the report service; JSON keeps this key order. */
export interface ProblemReport {
  readonly description: string;
  readonly username?: string;
  readonly diagnostics: ReportDiagnostics;
}

/** The report service's accepted reply. */
export interface ReportReceipt {
  readonly status: 200;
  readonly report_id: string;
  readonly forum_id: 7;
  readonly topic_id: number;
}
