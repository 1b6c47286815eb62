import type { FakeShell } from './fakeShell';

/** A body chunk, or a function giving one when it is read (to hold or fail a read). */
export type FakeChunk = string | Uint8Array | (() => Promise<string | Uint8Array>);

export interface FakeReply {
  readonly status: number;
  readonly statusText?: string;
  readonly headers?: Readonly<Record<string, string>>;
  readonly body?: string | readonly FakeChunk[];
}

export interface SentRequest {
  readonly rid: number;
  readonly method: string;
  readonly url: string;
  readonly headers: Headers;
  readonly data: number[] | null;
}

/** Answers a request; throwing (a text, as the plug-in does) fails it before a reply arrives. */
export type Responder = (request: SentRequest) => FakeReply | Promise<FakeReply>;

export interface FakeHttp {
  readonly requests: SentRequest[];
  /** Request ids of "fetch_cancel" and body ids of "fetch_cancel_body", in order. */
  readonly cancelledRequests: number[];
  readonly cancelledBodies: number[];
}

interface ClientConfig {
  method: string;
  url: string;
  headers: [string, string][];
  data: number[] | null;
}

const encoder = new TextEncoder();

function bytesOf(chunk: string | Uint8Array): number[] {
  return Array.from(typeof chunk === 'string' ? encoder.encode(chunk) : chunk);
}

/**
 * The shell's HTTP plug-in as the page sees it, answering from `respond`: "fetch" gives a request
 * id, "fetch_send" the reply head, "fetch_read_body" one chunk plus its marker byte (0 more, 1 end).
 */
export function installFakeHttp(shell: FakeShell, respond: Responder): FakeHttp {
  const requests: SentRequest[] = [];
  const cancelledRequests: number[] = [];
  const cancelledBodies: number[] = [];
  const pending = new Map<
    number,
    { request: SentRequest; reply: Promise<FakeReply>; cancel: (reason: string) => void }
  >();
  const bodies = new Map<number, FakeChunk[]>();
  let nextRid = 1;

  shell.handle('plugin:http|fetch', (args) => {
    const config = args.clientConfig as ClientConfig;
    const request: SentRequest = {
      rid: nextRid++,
      method: config.method,
      url: config.url,
      headers: new Headers(config.headers),
      data: config.data,
    };
    requests.push(request);
    const reply = deferred<FakeReply>();
    reply.promise.catch(() => undefined);
    Promise.resolve()
      .then(() => respond(request))
      .then(reply.resolve, reply.reject);
    pending.set(request.rid, { request, reply: reply.promise, cancel: reply.reject });
    return request.rid;
  });

  shell.handle('plugin:http|fetch_send', async (args) => {
    const entry = pending.get(Number(args.rid));
    // eslint-disable-next-line @typescript-eslint/only-throw-error
    if (!entry) throw 'unknown request';
    const reply = await entry.reply;
    const bodyRid = nextRid++;
    const body = reply.body ?? [];
    bodies.set(bodyRid, typeof body === 'string' ? [body] : [...body]);
    return {
      status: reply.status,
      statusText: reply.statusText ?? '',
      url: entry.request.url,
      headers: Object.entries(reply.headers ?? {}),
      rid: bodyRid,
    };
  });

  shell.handle('plugin:http|fetch_read_body', async (args) => {
    const chunks = bodies.get(Number(args.rid));
    // eslint-disable-next-line @typescript-eslint/only-throw-error
    if (!chunks) throw 'unknown body';
    const next = chunks.shift();
    if (next === undefined) return [1];
    return [...bytesOf(typeof next === 'function' ? await next() : next), 0];
  });

  shell.handle('plugin:http|fetch_cancel', (args) => {
    cancelledRequests.push(Number(args.rid));
    pending.get(Number(args.rid))?.cancel('request cancelled by the page');
    return null;
  });

  shell.handle('plugin:http|fetch_cancel_body', (args) => {
    cancelledBodies.push(Number(args.rid));
    bodies.delete(Number(args.rid));
    return null;
  });

  return { requests, cancelledRequests, cancelledBodies };
}

/** A promise with its settle functions, for replies and reads that a test releases later. */
export function deferred<T>(): { promise: Promise<T>; resolve: (value: T) => void; reject: (reason: unknown) => void } {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}
