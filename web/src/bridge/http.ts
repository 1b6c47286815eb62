import { ignoreFailure, requestCancelled, unlessAborted } from './cancellation';
import { bodyStream, releaseBody } from './httpBody';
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

/**
 * Header values and reason phrases reach a page as byte strings, one character per byte. The
 * plug-in hands over text, so anything beyond ASCII is turned back into its UTF-8 bytes; `Headers`
 * and `Response` would throw on a character above U+00FF.
 */
function byteString(text: string): string {
  // eslint-disable-next-line no-control-regex
  if (/^[\x00-\x7f]*$/.test(text)) return text;
  return String.fromCharCode(...new TextEncoder().encode(text));
}

/** A standard reply; statuses a script may not construct (1xx) are set on the instance. */
function makeResponse(head: ReplyHead, body: ReadableStream<Uint8Array> | null): Response {
  const constructible = head.status >= 200 && head.status <= 599;
  const response = new Response(body, {
    status: constructible ? head.status : 200,
    statusText: byteString(head.statusText),
    headers: head.headers.map(([name, value]): [string, string] => [name, byteString(value)]),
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

  const send = request.then((rid) => invoke<ReplyHead>('plugin:http|fetch_send', { rid }));
  let head: ReplyHead;
  try {
    head = await unlessAborted(send, signal);
  } catch (error) {
    stopWatching();
    // A reply that arrives after the abort still holds a body on the native side.
    send.then((late) => {
      releaseBody(late.rid);
    }, ignoreFailure);
    throw error;
  }
  if (bodilessStatuses.has(head.status)) {
    stopWatching();
    releaseBody(head.rid);
    return makeResponse(head, null);
  }
  const body = bodyStream(head.rid, signal, stopWatching);
  try {
    return makeResponse(head, body);
  } catch (error) {
    await body.cancel();
    throw error;
  }
}
