import { routeOrigin } from '../../config';
import type { RouteList } from './routePath';

/** How long a route estimate may take, reply body included. */
export const routeTimeoutMs = 30_000;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Asks the route service for the estimates of a destination with the web view's own fetch.
 * Rejects with an Error whose message is the failure's text ("HTTP 502", the reply's `msg`,
 * "Invalid route response"), or with what fetch or the body reader failed with.
 */
export async function fetchRoutes(iid: string, rid: string, signal: AbortSignal): Promise<RouteList> {
  const query = `iid=${encodeURIComponent(iid)}&rid=${encodeURIComponent(rid)}`;
  const response = await fetch(`${routeOrigin}/sp/calc?${query}`, { signal });
  if (!response.ok) throw new Error(`HTTP ${String(response.status)}`);
  const reply: unknown = await response.json();
  if (isRecord(reply) && reply.status === 200 && Array.isArray(reply.pathes)) return reply.pathes as RouteList;
  const message = isRecord(reply) ? reply.msg : undefined;
  throw new Error(typeof message === 'string' && message !== '' ? message : 'Invalid route response');
}

/** A failure as the report carries it: the error's name and message. */
export function failureText(failure: unknown): string {
  return failure instanceof Error || failure instanceof DOMException
    ? `${failure.name}: ${failure.message}`
    : String(failure);
}
