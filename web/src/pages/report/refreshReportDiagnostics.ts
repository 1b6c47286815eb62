import { collectDiagnostics } from './collectDiagnostics';
import type { ProblemReport } from './types';

/**
 * The report with fresh native values. Keys that already exist keep their place when a spread
 * object is given a new value, so the order of the report stays as it was built.
 */
export async function refreshReportDiagnostics(report: ProblemReport): Promise<ProblemReport> {
  const native = await collectDiagnostics();
  const { diagnostics } = report;
  const { measurements } = diagnostics;
  return {
    ...report,
    diagnostics: {
      ...diagnostics,
      version: native.version,
      os: native.os,
      architecture: native.architecture,
      concurrent_pings: native.concurrent_pings,
      runtime: native.runtime,
      ...(diagnostics.measurements_included && measurements
        ? {
            measurements: {
              ...measurements,
              node_pings: native.node_pings,
              relay_measurement: native.relay_measurement,
            },
          }
        : {}),
    },
  };
}
