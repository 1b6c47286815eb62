// Every wait of the suite is bounded by one of these. They only guard against a hang, so they are
// generous: a busy two-core machine takes many times longer than an idle one.
export const DRIVER_START_MS = 30_000;
export const SESSION_START_MS = 60_000;
export const COMMAND_MS = 30_000;
export const PAGE_READY_MS = 45_000;
// Each test and hook as a whole, so that a WebDriver call that never answers cannot stall the run.
export const TEST_MS = 180_000;

// Rejects with `what` when `promise` has not settled within `ms`.
export function within(ms, what, promise) {
  let timer;
  const expired = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${ms} ms`)), ms);
  });
  return Promise.race([promise, expired]).finally(() => clearTimeout(timer));
}
