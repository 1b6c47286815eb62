import { fetch } from '../../bridge';
import { reportOrigin } from '../../config';
import { isReceipt } from './isReceipt';
import type { ProblemReport, ReportReceipt } from './types';

/** The largest report the service takes, in bytes of its UTF-8 JSON text. */
export const reportByteLimit = 262_144;
/** The whole exchange, reply body included, is aborted after this. */
export const reportTimeoutMs = 30_000;

const reportUrl = `${reportOrigin}/report/problem_tarnwell.php`;

/**
 * Sends the report as compact JSON and gives the service's receipt. Fails with "REPORT_TOO_LARGE"
 * before any request, with "REPORT_FAILED" for an error status or a reply that is not a receipt,
 * or with the transport's own error (an abort included).
 */
export async function sendReport(report: ProblemReport): Promise<ReportReceipt> {
  const body = new TextEncoder().encode(JSON.stringify(report));
  if (body.length > reportByteLimit) throw new Error('REPORT_TOO_LARGE');

  const abort = new AbortController();
  const timer = setTimeout(() => {
    abort.abort();
  }, reportTimeoutMs);
  try {
    const response = await fetch(reportUrl, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
      body,
      signal: abort.signal,
    });
    if (!response.ok) {
      await response.body?.cancel();
      throw new Error('REPORT_FAILED');
    }
    const reply: unknown = await response.json();
    if (!isReceipt(reply)) throw new Error('REPORT_FAILED');
    return reply;
  } finally {
    clearTimeout(timer);
  }
}
