// The settings page in the real program: the value from settings.json, a keyboard step written
// back through the native command, and a language switch that reloads the catalogue.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { By, Key } from "selenium-webdriver";

import { makeHome, startSession } from "../support/driver.js";
import { COMMAND_MS, PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { clickDrawerEntry, clickWhenSettled, waitForPage } from "../support/page.js";
import { demoFiles, startWebService } from "../support/services.js";

const settingsFolder = (home) => join(home, "config", "com.orvanta.tarnwell");
const settingsFile = (home) => join(settingsFolder(home), "settings.json");

let home;
let service;
let session;
before(async () => {
  service = await startWebService(demoFiles());
  home = makeHome();
  mkdirSync(settingsFolder(home));
  writeFileSync(settingsFile(home), '{\n  "concurrent_pings": 17\n}');
  session = await startSession({ home });
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await service?.stop();
  if (home) {
    rmSync(home, { recursive: true, force: true });
  }
});

// What the page shows: the first heading, the shown value, the band and any toast texts.
function pageState(driver) {
  return driver.executeScript(
    `const label = [...document.querySelectorAll("main p")].find((p) => p.nextElementSibling?.classList.contains("numeric"));
     return {
       heading: document.querySelector("main h1")?.textContent ?? null,
       value: label?.nextElementSibling.textContent ?? null,
       band: document.querySelector("main .MuiChip-label")?.textContent ?? null,
       toasts: [...document.querySelectorAll("[role=status]")].map((toast) => toast.textContent),
     };`,
  );
}

async function waitForState(driver, expected, what) {
  let last;
  await driver.wait(
    async () => {
      last = await pageState(driver);
      return Object.entries(expected).every(([key, value]) =>
        key === "toast" ? last.toasts.includes(value) : last[key] === value,
      );
    },
    PAGE_READY_MS,
    what,
  ).catch((error) => {
    throw new Error(`${error.message}: ${JSON.stringify(last)}`);
  });
}

test("the settings page opens from the drawer with the value of settings.json", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await clickDrawerEntry(driver, "Settings", PAGE_READY_MS);
  await waitForState(driver, { heading: "Settings", value: "17", band: "Recommended" }, "the stored value was not shown");
});

test("a keyboard step on the slider is written to settings.json", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await driver.executeScript(`document.querySelector("input[type=range][aria-label='Concurrent ping tests']").focus();`);
  await driver.actions().sendKeys(Key.ARROW_RIGHT).perform();
  await waitForState(driver, { value: "18", toast: "Changes will be applied after restart." }, "no confirmation");
  await driver.wait(
    () => readFileSync(settingsFile(home), "utf8") === '{\n  "concurrent_pings": 18\n}',
    PAGE_READY_MS,
    "settings.json did not get the new value",
  );
});

test("steps in a row show one confirmation, not one under the other", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  for (let step = 0; step < 6; step += 1) {
    await driver.actions().sendKeys(Key.ARROW_LEFT).perform();
  }
  await waitForState(driver, { value: "12", toast: "Changes will be applied after restart." }, "no confirmation");
  const { toasts } = await pageState(driver);
  assert.deepEqual(toasts, ["Changes will be applied after restart."]);
});

test("choosing Japanese switches the page and reloads the catalogue", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await driver.findElement(By.css("main [role=combobox]")).click();
  await clickWhenSettled(driver, By.css("li[role=option][data-value='ja_JP']"), COMMAND_MS, "the Japanese option took no click");
  await waitForState(driver, { heading: "設定", value: "12", band: "推奨" }, "the page did not switch to Japanese");
  assert.equal(await driver.executeScript("return document.documentElement.lang"), "ja-JP");
  await driver.wait(
    async () => (await service.requests()).some((request) => request.path === "/static/items_ja.json"),
    PAGE_READY_MS,
    "the Japanese catalogue was not asked for",
  );
  await driver.wait(
    () => driver.executeScript(`return localStorage.getItem("items_data_ja") !== null;`),
    PAGE_READY_MS,
    "the Japanese catalogue was not stored",
  );
});

test("dragging the thumb across the marks selects none of their numbers", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  const rail = await driver.findElement(By.css("main .MuiSlider-root"));
  const { width } = await rail.getRect();
  await driver.executeScript("window.getSelection().removeAllRanges();");
  const half = Math.floor(width / 2);
  await driver.actions().move({ origin: rail, x: -half + 4, y: 0 }).press()
    .move({ origin: rail, x: 0, y: 24, duration: 200 })
    .move({ origin: rail, x: half - 4, y: 24, duration: 200 })
    .release().perform();
  await waitForState(driver, { value: "50" }, "the drag did not reach the end of the rail");
  assert.equal(await driver.executeScript("return window.getSelection().toString();"), "");
});
