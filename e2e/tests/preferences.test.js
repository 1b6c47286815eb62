// The language and theme the user picks are kept by the web view's own storage: they hold over a
// reload of the page and over a restart of the program on the same data folder.
import { rmSync } from "node:fs";
import { after, before, test } from "node:test";
import { isDeepStrictEqual } from "node:util";
import { By } from "selenium-webdriver";

import { makeHome, startSession } from "../support/driver.js";
import { COMMAND_MS, PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { clickWhenSettled, waitForPage } from "../support/page.js";

let home;
let session;
before(async () => {
  home = makeHome();
  session = await startSession({ home });
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  if (home) {
    rmSync(home, { recursive: true, force: true });
  }
});

// The language and theme as the document shows them, and whether the header, once rendered, is
// in Japanese.
function shownPreferences(driver) {
  return driver.executeScript(
    `return { lang: document.documentElement.lang, theme: document.documentElement.dataset.theme,
              header: document.querySelector("header")?.innerText.includes("ネットワーク診断") ?? false };`,
  );
}

const japaneseDark = { lang: "ja-JP", theme: "dark", header: true };

// Waits until `script` answers true; a document unloading under it answers nothing and is tried again.
function waitForScript(driver, script, what) {
  const tryScript = () =>
    driver.executeScript(script).catch((error) => {
      if (error.name === "NoSuchFrameError") return false;
      throw error;
    });
  return driver.wait(tryScript, PAGE_READY_MS, what);
}

async function waitForShown(driver, expected, what) {
  await driver.wait(
    async () => isDeepStrictEqual(await shownPreferences(driver), expected),
    PAGE_READY_MS,
    what,
  );
}

test("Japanese and the dark theme, once chosen, hold over a reload and a restart", { timeout: TEST_MS }, async () => {
  let { driver } = session;
  await driver.get("tarnwell://localhost/settings");
  // The previous document may still be there when the navigation is answered.
  await waitForScript(driver, "return location.pathname === '/settings';", "/settings did not open");
  await waitForPage(driver);
  await clickWhenSettled(driver, By.css("header button[aria-label='Dark Mode']"), COMMAND_MS, "the theme button took no click");
  await clickWhenSettled(driver, By.css("main [role=combobox]"), COMMAND_MS, "the language menu did not open");
  await clickWhenSettled(driver, By.css("li[role=option][data-value='ja_JP']"), COMMAND_MS, "the Japanese option took no click");
  await waitForShown(driver, japaneseDark, "the page did not switch to Japanese and dark");

  // The mark goes with the old document, so the checks below read the reloaded one. The reload
  // comes after the script has answered: an answer still pending at unload is an error.
  await driver.executeScript("window.beforeReload = true; setTimeout(() => location.reload(), 0);");
  await waitForScript(driver, "return !window.beforeReload;", "the page did not reload");
  await waitForPage(driver);
  await waitForShown(driver, japaneseDark, "a reload lost the language or the theme");

  await session.close();
  session = await startSession({ home });
  ({ driver } = session);
  await waitForPage(driver);
  await waitForShown(driver, japaneseDark, "a restart lost the language or the theme");
});
