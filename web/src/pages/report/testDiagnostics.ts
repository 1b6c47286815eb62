import type { NativeDiagnostics } from './types';

/** A native diagnostics object as `get_report_diagnostics` answers it (keys ascending). */
export function nativeDiagnostics(uptimeMs = 1_000): NativeDiagnostics {
  return {
    architecture: 'x86_64',
    concurrent_pings: 5,
    node_pings: [{ rtt_avg: 12.5, rtt_count: 3, rtt_stddev: 0.5, sid: 7 }],
    os: 'windows',
    relay_measurement: { cycles_started: 1, status: 'in_progress' },
    runtime: { uptime_ms: uptimeMs },
    version: '0.1.7',
  };
}
