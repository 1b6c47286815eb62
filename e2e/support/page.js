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

// Clicks the element `locator` finds once the sliding or growing surface it sits on (drawer,
// menu) has come to rest. The element is looked up afresh each time: the page may render it
// anew while its surface moves in, and a click on a moving target can miss.
export async function clickWhenSettled(driver, locator, ms, what) {
  await driver.wait(
    async () => {
      try {
        const element = await driver.findElement(locator);
        const settled = await driver.executeScript(
          `const surface = arguments[0].closest(".MuiPaper-root") ?? arguments[0];
           const style = getComputedStyle(surface);
           return style.transform === "none" && style.opacity === "1"
             && arguments[0].getBoundingClientRect().left >= 0;`,
          element,
        );
        if (!settled) {
          return false;
        }
        await element.click();
        return true;
      } catch (error) {
        if (["StaleElementReferenceError", "NoSuchElementError", "ElementNotInteractableError",
          "ElementClickInterceptedError"].includes(error.name)) {
          return false;
        }
        throw error;
      }
    },
    ms,
    what,
  );
}
