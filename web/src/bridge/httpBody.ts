import { ignoreFailure, requestCancelled } from './cancellation';
import { invoke } from './invoke';

/** Frees a reply's body on the native side; it may already be gone, which changes nothing. */
export function releaseBody(rid: number): void {
  invoke('plugin:http|fetch_cancel_body', { rid }).catch(ignoreFailure);
}

const endOfBody = 1;
const moreToCome = 0;

/**
 * The body of a reply as a stream of chunks read from the shell's HTTP plug-in. Each read gives
 * the next chunk followed by a marker byte: 0 while more is to come, 1 (alone) at the end.
 * An abort of the request fails the stream with "Request cancelled"; a stream that fails or is
 * abandoned releases the body on the native side, once. `settled` runs when the stream is done.
 */
export function bodyStream(
  rid: number,
  signal: AbortSignal | undefined,
  settled: () => void,
): ReadableStream<Uint8Array> {
  let finished = false;
  let stream: ReadableStreamDefaultController<Uint8Array> | undefined;

  const finish = () => {
    if (finished) return false;
    finished = true;
    signal?.removeEventListener('abort', onAbort);
    settled();
    return true;
  };
  const release = () => {
    if (finish()) releaseBody(rid);
  };
  const onAbort = () => {
    stream?.error(requestCancelled());
    release();
  };

  return new ReadableStream<Uint8Array>({
    start(controller) {
      stream = controller;
      if (signal?.aborted) onAbort();
      else signal?.addEventListener('abort', onAbort, { once: true });
    },
    async pull(controller) {
      // Loops over empty chunks so that every pull delivers data or ends the stream.
      for (;;) {
        let bytes: number[];
        try {
          bytes = await invoke<number[]>('plugin:http|fetch_read_body', { rid });
        } catch (error) {
          if (finished) return;
          controller.error(error);
          release();
          return;
        }
        if (finished) return;
        const marker = bytes.at(-1);
        const chunk = Uint8Array.from(bytes.slice(0, -1));
        if (marker === endOfBody) {
          if (chunk.length > 0) controller.enqueue(chunk);
          controller.close();
          finish();
          return;
        }
        if (marker !== moreToCome) {
          controller.error(new Error('Malformed body chunk from the HTTP plug-in'));
          release();
          return;
        }
        if (chunk.length > 0) {
          controller.enqueue(chunk);
          return;
        }
      }
    },
    cancel() {
      release();
    },
  });
}
