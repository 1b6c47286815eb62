import { routeOrigin } from '../../config';
import { routeMember, type RouteList } from './routePath';

/** How long a route estimate may take, reply body included. */
export const routeTimeoutMs = 30_000;

/**
 * What a route table can sensibly show; a larger reply is refused like any other that is not a
 * route list. The sanitiser's work grows with the elements it meets (here about a tenth of a
 * millisecond each) and each row of the table costs its own, so both stay small.
 */
export const routeReplyLimits = {
  /** The reply body, in bytes. */
  bodyBytes: 256 * 1024,
  routes: 50,
  /** A route's `path`, in UTF-16 code units. */
  pathLength: 1024,
  /** The markup tags of a `path`, counted as its "<" characters. */
  pathTags: 16,
} as const;

const invalidReply = 'Invalid route response';

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The body as text, or null as soon as it proves longer than the limit (the rest is not read). */
async function bodyTextWithin(response: Response, limit: number): Promise<string | null> {
  const body = response.body;
  if (!body) return '';
  if (Number(response.headers.get('Content-Length')) > limit) {
    await body.cancel().catch(() => undefined);
    return null;
  }
  const reader = body.getReader();
  const decoder = new TextDecoder();
  let size = 0;
  let text = '';
  for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
    size += chunk.value.byteLength;
    if (size > limit) {
      await reader.cancel().catch(() => undefined);
      return null;
    }
    text += decoder.decode(chunk.value, { stream: true });
  }
  return text + decoder.decode();
}

function pathWithinLimits(path: unknown): boolean {
  return (
    typeof path !== 'string' ||
    (path.length <= routeReplyLimits.pathLength && path.split('<').length - 1 <= routeReplyLimits.pathTags)
  );
}

function withinLimits(routes: readonly unknown[]): boolean {
  return (
    routes.length <= routeReplyLimits.routes && routes.every((route) => pathWithinLimits(routeMember(route, 'path')))
  );
}

/**
 * Asks the route service for the estimates of a destination with the web view's own fetch.
 * Rejects with an Error whose message is the failure's text ("HTTP 502", the reply's `msg`,
 * "Invalid route response", also for a reply beyond `routeReplyLimits`), or with what fetch, the
 * body reader or the JSON parser failed with.
 */
export async function fetchRoutes(iid: string, rid: string, signal: AbortSignal): Promise<RouteList> {
  const query = `iid=${encodeURIComponent(iid)}&rid=${encodeURIComponent(rid)}`;
  const response = await fetch(`${routeOrigin}/sp/calc?${query}`, { signal });
  if (!response.ok) throw new Error(`HTTP ${String(response.status)}`);
  const text = await bodyTextWithin(response, routeReplyLimits.bodyBytes);
  if (text === null) throw new Error(invalidReply);
  const reply: unknown = JSON.parse(text);
  if (isRecord(reply) && reply.status === 200 && Array.isArray(reply.pathes)) {
    if (!withinLimits(reply.pathes)) throw new Error(invalidReply);
    return reply.pathes as RouteList;
  }
  const message = isRecord(reply) ? reply.msg : undefined;
  throw new Error(typeof message === 'string' && message !== '' ? message : invalidReply);
}

/** A failure as the report carries it: the error's name and message. */
export function failureText(failure: unknown): string {
  return failure instanceof Error || failure instanceof DOMException
    ? `${failure.name}: ${failure.message}`
    : String(failure);
}
