// The browsing pages in the real program, on the demo catalogue and destination hints of the
// loopback web service: the start screen, search, a game's servers and the destinations.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { By, Key, until } from "selenium-webdriver";

import { startSession } from "../support/driver.js";
import { PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { clickWhenSettled, waitForPage } from "../support/page.js";
import { demoFiles, startWebService } from "../support/services.js";

let service;
let session;
before(async () => {
  service = await startWebService(demoFiles());
  session = await startSession();
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await service?.stop();
});

const path = (driver) => driver.executeScript("return location.pathname;");

// The names on the library's tiles, once the catalogue has arrived.
function tileNames(driver) {
  return driver.executeScript(
    `const grid = document.querySelector("[role=list][aria-label='Game library']");
     return grid && [...grid.querySelectorAll("a")].map((tile) => tile.querySelector("p").textContent);`,
  );
}

function waitFor(driver, what, check) {
  return driver.wait(check, PAGE_READY_MS, `${what} did not happen`);
}

async function waitForPath(driver, wanted) {
  await waitFor(driver, `reaching ${wanted}`, async () => (await path(driver)) === wanted);
}

// A page renders its content a moment after its route is reached.
function element(driver, css) {
  return driver.wait(until.elementLocated(By.css(css)), PAGE_READY_MS, `no element ${css}`);
}

test("the program starts on the game library, its drawer entry active", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  assert.equal(await driver.getCurrentUrl(), "tarnwell://localhost/");
  const names = await waitFor(driver, "the demo catalogue", () => tileNames(driver));
  assert.equal(names.length, 24);
  assert.equal(names[0], "Demo Harbour Racers");
  // Read as text: the page fades in, and WebDriver's visible text is empty until it has.
  const status = await driver.executeScript("return document.querySelector('[aria-live=polite]').textContent;");
  assert.equal(status, "28 games");

  await driver.findElement(By.css("button[aria-label='Open menu']")).click();
  const active = await waitFor(driver, "the open drawer", () =>
    driver.executeScript(
      `const nav = document.querySelector("nav[aria-label='Main navigation']");
       return nav && [...nav.querySelectorAll("[aria-current=page]")].map((entry) => entry.textContent);`,
    ),
  );
  assert.deepEqual(active, ["Game library"]);
  await driver.actions().sendKeys(Key.ESCAPE).perform();
  await waitFor(driver, "the drawer closing", () =>
    driver.executeScript("return !document.querySelector(\"nav[aria-label='Main navigation']\");"),
  );
});

test("typing filters the games, a tile opens the servers and a row the ping test", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await driver.findElement(By.css("input[aria-label='Search by game name...']")).sendKeys("  MOON");
  await waitFor(driver, "the filtered grid", async () => {
    const names = await tileNames(driver);
    return names?.length === 1 && names[0] === "Demo Moonbase Tactics";
  });
  assert.equal(await driver.executeScript("return localStorage.getItem('searchTerm');"), "  MOON");

  await driver.findElement(By.css("a[href='/destination/9002']")).click();
  await waitForPath(driver, "/destination/9002");
  const groups = await waitFor(driver, "the server groups", () =>
    driver.executeScript(
      `const headings = [...document.querySelectorAll("main section h2")];
       return headings.length > 0 && headings.map((heading) => heading.textContent);`,
    ),
  );
  assert.deepEqual(groups, ["Official Servers"]);
  assert.equal(await driver.executeScript("return document.querySelector('main h1').textContent;"), "Demo Moonbase Tactics");

  await driver.findElement(By.css("a[href='/destination/9002/ping/2']")).click();
  await waitForPath(driver, "/destination/9002/ping/2");
});

test("a game with both kinds of servers shows both groups", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await driver.executeScript("history.pushState(null, '', '/destination/9001'); dispatchEvent(new PopStateEvent('popstate'));");
  const groups = await waitFor(driver, "the server groups", () =>
    driver.executeScript(
      `const sections = [...document.querySelectorAll("main section")];
       return sections.length > 0 &&
         sections.map((section) => [section.querySelector("h2").textContent, section.querySelectorAll("a").length]);`,
    ),
  );
  assert.deepEqual(groups, [
    ["Official Servers", 2],
    ["Private Servers", 1],
  ]);
});

test("the destinations page lists the hints and a hint opens the ping test", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await (await element(driver, "a[aria-label='Home']")).click();
  await waitForPath(driver, "/");
  // The library fades in: a click while it moves can miss its link.
  await clickWhenSettled(driver, By.css("main a[href='/tarn-well/manual']"), PAGE_READY_MS, "the destinations link took no click");
  await waitForPath(driver, "/tarn-well/manual");
  const hints = await waitFor(driver, "the hints", () =>
    driver.executeScript(
      `const rows = [...document.querySelectorAll("main .MuiList-root [role=button]")];
       return rows.length > 0 && rows.map((row) => row.textContent);`,
    ),
  );
  assert.equal(hints.length, 18);
  assert.equal(hints[0], "Demo Loopback East");

  await driver.findElement(By.css("input[aria-label='Search by destination name or region...']")).sendKeys("west");
  const filtered = await waitFor(driver, "the filtered hints", async () => {
    const rows = await driver.executeScript(
      `return [...document.querySelectorAll("main .MuiList-root [role=button]")].map((row) => row.textContent);`,
    );
    return rows.length < 18 && rows;
  });
  assert.ok(filtered.every((row) => /west/i.test(row)), JSON.stringify(filtered));

  await driver.findElement(By.xpath("//main//ul//*[@role='button'][normalize-space()='Demo Loopback West']")).click();
  await waitForPath(driver, "/destination/9001/ping/2");
  const state = await driver.executeScript("return history.state?.usr;");
  assert.deepEqual(state, { fromManual: true, location: "Demo Loopback West" });
});
