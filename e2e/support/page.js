// Helpers that run inside the program's page through WebDriver.
import { PAGE_READY_MS, within } from "./limits.js";

// Waits until the page has loaded and the shell's bridge is there.
export async function waitForPage(driver) {
  await driver.wait(
    () =>
      driver.executeScript(
        "return document.readyState === 'complete' && Boolean(window.__TARNWELL_INTERNALS__);",
      ),
    PAGE_READY_MS,
    "the page did not load with the bridge",
  );
}

// Invokes a command through the page's bridge: {ok: true, value} or {ok: false, error}.
export function invoke(driver, cmd, args = {}) {
  return driver.executeAsyncScript(
    `const [cmd, args, done] = arguments;
     window.__TARNWELL_INTERNALS__.invoke(cmd, args).then(
       (value) => done({ ok: true, value }),
       (error) => done({ ok: false, error }));`,
    cmd,
    args,
  );
}

// Sleeps in the test, bounded by the caller's own figure.
export function pause(ms) {
  return within(ms + 1000, "pause", new Promise((resolve) => setTimeout(resolve, ms)));
}
