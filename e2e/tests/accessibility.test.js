// Every page of the real program, light and dark, checked by axe-core inside the web view: no
// serious or critical violation but the two the pages keep as they are.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { By } from "selenium-webdriver";

import { startSession } from "../support/driver.js";
import { COMMAND_MS, PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { clickWhenSettled, pause, waitForPage } from "../support/page.js";
import { demoFiles, startFleet, startRouteService, startWebService } from "../support/services.js";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const routes = { "9001/1": [{ path: "Via <b>relay</b>", expected_rttavg: 0.001, expected_rttstd: 0 }] };

// Each page with what shows that it has its content; the drawer is opened over the settings page.
const pages = [
  { name: "game library", path: "/", ready: "main a[href='/destination/9001']" },
  { name: "servers", path: "/destination/9001", ready: "main a[href='/destination/9001/ping/1']" },
  { name: "ping test", path: "/destination/9001/ping/1", ready: "main table" },
  { name: "destinations", path: "/tarn-well/manual", ready: "main .MuiListItemButton-root" },
  { name: "settings", path: "/settings", ready: "main input[type=range]" },
  { name: "help", path: "/help", ready: "main a[href='/report-problem']" },
  { name: "report", path: "/report-problem", ready: "main textarea" },
  { name: "drawer", path: "/settings", ready: "main input[type=range]", drawer: true },
];

// What the pages keep as they are: the secondary text colour of the light theme (4.45:1 on
// small text) and the brand link's label "Home", which is not the product name it shows.
const secondaryText = "#68756c";
function kept(violation, node) {
  if (violation.id === "color-contrast") {
    return node.any.some((check) => check.data?.fgColor === secondaryText);
  }
  if (violation.id === "label-content-name-mismatch") {
    return node.html.includes('aria-label="Home"');
  }
  return false;
}

const runAxe = `
  const [source, done] = arguments;
  if (!window.axe) new Function(source)();
  window.axe.run(document, { resultTypes: ["violations"] }).then(
    (results) => done(results.violations.map(({ id, impact, nodes }) => ({
      id, impact,
      nodes: nodes.map(({ html, target, any }) => ({ html, target, any: any.map(({ data }) => ({ data })) })),
    }))),
    (error) => done({ error: String(error) }));`;

let service;
let routeService;
let fleet;
let session;
before(async () => {
  service = await startWebService(demoFiles());
  routeService = await startRouteService(routes);
  fleet = await startFleet(["udp:127.0.20.1"]);
  session = await startSession();
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await fleet?.stop();
  await routeService?.stop();
  await service?.stop();
});

async function openPage(driver, { path, ready, drawer }) {
  await driver.get(`tarnwell://localhost${path}`);
  await driver.wait(
    () => driver.executeScript("return location.pathname === arguments[0];", path).catch(() => false),
    PAGE_READY_MS,
    `${path} did not open`,
  );
  await waitForPage(driver);
  await driver.wait(
    () => driver.executeScript("return document.querySelector(arguments[0]) !== null;", ready),
    PAGE_READY_MS,
    `${path} did not show its content`,
  );
  if (drawer) {
    await clickWhenSettled(driver, By.css("header button[aria-label='Open menu']"), COMMAND_MS, "the menu button took no click");
    await driver.wait(
      () => driver.executeScript(`const paper = document.getElementById("navigation-drawer");
        return paper !== null && getComputedStyle(paper).transform === "none";`),
      PAGE_READY_MS,
      "the drawer did not open",
    );
  }
  // Entrances fade the page in: contrast is judged once the content is fully opaque and every
  // animation with an end is over, twice in a row (a fade may not have begun at the first look).
  const settled = () =>
    driver.executeScript(
      `for (let element = document.querySelector(arguments[0]); element; element = element.parentElement) {
         if (getComputedStyle(element).opacity !== "1") return false;
       }
       return document.getAnimations().every((animation) =>
         animation.playState !== "running" || animation.effect?.getComputedTiming().endTime === Infinity);`,
      ready,
    );
  const settledTwice = async () => {
    if (!(await settled())) return false;
    await pause(300);
    return settled();
  };
  await driver.wait(settledTwice, PAGE_READY_MS, `${path} kept animating`);
}

for (const theme of ["light", "dark"]) {
  test(`every page in the ${theme} theme has no serious or critical violation`, { timeout: TEST_MS * 2 }, async (t) => {
    const { driver } = session;
    await driver.executeScript("localStorage.setItem('theme', arguments[0]);", theme);
    const found = {};
    for (const page of pages) {
      await openPage(driver, page);
      assert.equal(await driver.executeScript("return document.documentElement.dataset.theme;"), theme);
      const violations = await driver.executeAsyncScript(runAxe, axeSource);
      assert.ok(Array.isArray(violations), `axe did not run on ${page.name}: ${JSON.stringify(violations)}`);
      const serious = violations
        .filter(({ impact }) => impact === "serious" || impact === "critical")
        .map((violation) => ({ ...violation, nodes: violation.nodes.filter((node) => !kept(violation, node)) }))
        .filter(({ nodes }) => nodes.length > 0);
      const rules = violations.map(({ id, impact, nodes }) => `${id} (${impact}, ${nodes.length})`).join(", ");
      t.diagnostic(`${page.name}: ${serious.length} serious or critical beyond the kept ones; all: ${rules || "none"}`);
      if (serious.length > 0) {
        found[page.name] = serious.map(({ id, impact, nodes }) => ({
          id,
          impact,
          nodes: nodes.map(({ target, any }) => ({ target, data: any.map(({ data }) => data) })),
        }));
      }
    }
    assert.deepEqual(found, {});
  });
}
