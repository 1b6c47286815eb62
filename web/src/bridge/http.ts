import { ignoreFailure, requestCancelled, unlessAborted } from './cancellation';
import { bodyStream } from './httpBody';
import { invoke } from './invoke';

/** The part of a standard request's options that the page's requests use. */
export interface FetchInit {
  readonly method?: string;
  readonly headers?: HeadersInit;
  readonly body?: BodyInit | null;
  readonly signal?: AbortSignal;
}

/** The answer of "plugin:http|fetch_send"; `rid` names the body. */
interface ReplyHead {
  readonly status: number;
  readonly statusText: string;
  readonly url: string;
  readonly headers: [string, string][];
  readonly rid: number;
}

const bodilessStatuses = new Set([101, 103, 204, 205, 304]);

async function bodyBytes(body: BodyInit | null | undefined): Promise<number[] | null> {
  if (body === undefined || body === null) return null;
  const bytes = new Uint8Array(await new Response(body).arrayBuffer());
  return bytes.length === 0 ? null : Array.from(bytes);
}

/** A standard reply; statuses a script may not construct (1xx) are set on the instance. */
function makeResponse(head: ReplyHead, body: ReadableStream<Uint8Array> | null): Response {
  const constructible = head.status >= 200 && head.status <= 599;
  const response = new Response(body, {
    status: constructible ? head.status : 200,
    statusText: head.statusText,
    headers: head.headers,
  });
  Object.defineProperty(response, 'url', { value: head.url });
  if (!constructible) {
    Object.defineProperty(response, 'status', { value: head.status });
    Object.defineProperty(response, 'ok', { value: false });
  }
  return response;
}

/**
 * An HTTP request through the shell's HTTP plug-in (and so through its URL scope), answered with
 * a standard `Response` whose body streams from the plug-in. Aborting before or during the request
 * fails it with "Request cancelled"; aborting later fails the body the same way.
 */
export async function fetch(url: string, init: FetchInit = {}): Promise<Response> {
  const { signal } = init;
  if (signal?.aborted) throw requestCancelled();
  const data = await bodyBytes(init.body);
  if (signal?.aborted) throw requestCancelled();

  const request = invoke<number>('plugin:http|fetch', {
    clientConfig: { method: init.method ?? 'GET', url, headers: [...new Headers(init.headers)], data },
  });
  const cancelRequest = () => {
    request.then((rid) => invoke('plugin:http|fetch_cancel', { rid })).catch(ignoreFailure);
  };
  const stopWatching = () => {
    signal?.removeEventListener('abort', cancelRequest);
  };
  signal?.addEventListener('abort', cancelRequest, { once: true });

  let head: ReplyHead;
  try {
    head = await unlessAborted(
      request.then((rid) => invoke<ReplyHead>('plugin:http|fetch_send', { rid })),
      signal,
    );
  } catch (error) {
    stopWatching();
    throw error;
  }
  if (bodilessStatuses.has(head.status)) {
    stopWatching();
    return makeResponse(head, null);
  }
  return makeResponse(head, bodyStream(head.rid, signal, stopWatching));
}
