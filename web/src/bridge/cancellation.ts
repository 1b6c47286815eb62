/** What every request of the bridge fails with when the page aborts it. */
export function requestCancelled(): Error {
  return new Error('Request cancelled');
}

/** Settles like `work`, unless the signal aborts first: then it fails with "Request cancelled". */
export function unlessAborted<T>(work: Promise<T>, signal: AbortSignal | undefined): Promise<T> {
  if (!signal) return work;
  if (signal.aborted) return Promise.reject(requestCancelled());
  return new Promise<T>((resolve, reject) => {
    const onAbort = () => {
      reject(requestCancelled());
    };
    signal.addEventListener('abort', onAbort, { once: true });
    work.then(resolve, reject).finally(() => {
      signal.removeEventListener('abort', onAbort);
    });
  });
}

/** For the cancel commands, whose failures change nothing for the page. */
export function ignoreFailure(): void {
  // The resource may already be gone on the native side; nothing is left to release.
}
