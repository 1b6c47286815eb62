// Helpers that run inside the program's page through WebDriver.
import { By } from "selenium-webdriver";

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

// Loads the page at `path` (for example "/destination/77/ping/1") and waits until it has loaded
// there: the previous document may still be showing when the navigation is answered.
export async function openPath(driver, path) {
  await driver.get(`tarnwell://localhost${path}`);
  await driver.wait(
    () => driver.executeScript("return location.pathname === arguments[0];", path),
    PAGE_READY_MS,
    `${path} did not open`,
  );
  await waitForPage(driver);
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

// One try at clicking what `locator` finds: false while it is missing, replaced by a new render,
// or on a surface (drawer, menu, a page) still sliding, growing or fading in, where a click can
// miss.
async function clickIfSettled(driver, locator) {
  try {
    const element = await driver.findElement(locator);
    const settled = await driver.executeScript(
      `const surface = arguments[0].closest(".MuiPaper-root, .page-enter") ?? arguments[0];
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
}

// Clicks what `locator` finds once it has come to rest, looking it up afresh on each try.
export async function clickWhenSettled(driver, locator, ms, what) {
  await driver.wait(() => clickIfSettled(driver, locator), ms, what);
}

// Clicks the navigation drawer's entry `name`, opening the drawer first, and again if a new
// render of the page closed it before the entry could be clicked.
export async function clickDrawerEntry(driver, name, ms) {
  const entry = By.xpath(`//nav[@aria-label='Main navigation']//a[normalize-space()='${name}']`);
  await driver.wait(
    async () => {
      if ((await driver.findElements(By.css(".MuiDrawer-paper"))).length === 0) {
        await driver.findElement(By.css("header button[aria-label='Open menu']")).click().catch(() => undefined);
        return false;
      }
      return clickIfSettled(driver, entry);
    },
    ms,
    `the drawer entry "${name}" took no click`,
  );
}
