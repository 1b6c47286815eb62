// The live ping test in the real program: probes of loopback game servers every two seconds, the
// route estimates fetched by the web view itself from the loopback route service, and the VPN
// card opening the maker's site in what the system takes for its browser (a recorder).
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { after, before, test } from "node:test";

import { makeHome, startSession } from "../support/driver.js";
import { PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { installOpenerRecorder } from "../support/opener_recorder.js";
import { openPath, waitForPage } from "../support/page.js";
import { startFleet, startRouteService, startWebService } from "../support/services.js";

const SITE_URL = "http://127.0.0.1:47804/";
const servers = [
  { rid: 1, location: "Loopback UDP", ip: "127.0.30.1", port: 10007, protocol: "UDP", is_private: 0 },
  { rid: 2, location: "Loopback TCP", ip: "127.0.30.2", port: 10007, protocol: "TCP", is_private: 0 },
  { rid: 3, location: "Local ICMP", ip: "127.0.0.1", port: 0, protocol: "ICMP", is_private: 0 },
  { rid: 4, location: "Silent", ip: "127.0.30.3", port: 10007, protocol: "UDP", is_private: 0 },
];
const catalogue = JSON.stringify({ items: [{ iid: 77, name: "Loopback Game", icon_uri: "", destinations: servers }] });
const routes = {
  "77/1": [
    { path: "Via <b>relay</b><img src=x onerror=alert(1)>", expected_rttavg: 0.001, expected_rttstd: 0 },
    { path: "Far away", expected_rttavg: 1200, expected_rttstd: 5 },
  ],
};

let service;
let routeService;
let fleet;
let session;
let home;
let opened;
before(async () => {
  service = await startWebService({ "items_en.json": catalogue, "items_de.json": catalogue });
  routeService = await startRouteService(routes);
  fleet = await startFleet(["udp:127.0.30.1", "tcp:127.0.30.2", "silent:127.0.30.3"]);
  home = makeHome();
  opened = installOpenerRecorder(home);
  session = await startSession({ home });
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await fleet?.stop();
  await routeService?.stop();
  await service?.stop();
  if (home) rmSync(home, { recursive: true, force: true });
});

function openTest(rid) {
  return openPath(session.driver, `/destination/77/ping/${rid}`);
}

// Finds a tile by its label, in the page.
const tileScript = `const tile = (label) => [...document.querySelectorAll(".MuiCard-root")]
  .find((card) => card.querySelector("p")?.textContent === label)?.innerText.replace(/\\s+/g, " ").trim();`;

// The three tiles' texts and the failure warning, as the page shows them.
function readView(driver) {
  return driver.executeScript(
    `${tileScript}
     return {
       current: tile("Current ping"), average: tile("Average ping"), deviation: tile("Std Dev"),
       warning: [...document.querySelectorAll(".MuiAlert-message")].map((alert) => alert.textContent)
         .find((text) => text.includes("recent measurements failed")) ?? null,
     };`,
  );
}

// The page's clock readings at the next `rises` new valid samples, taken in the page as they show.
function watchSamples(driver, rises) {
  return driver.executeAsyncScript(
    `${tileScript}
     const [rises, done] = arguments;
     const count = () => Number(/(\\d+) measurements?/.exec(tile("Average ping") ?? "")?.[1] ?? 0);
     const times = [];
     let seen = count();
     const observer = new MutationObserver(() => {
       const now = count();
       if (now === seen) return;
       seen = now;
       times.push(performance.now());
       if (times.length === rises) {
         observer.disconnect();
         done(times);
       }
     });
     observer.observe(document.body, { subtree: true, childList: true, characterData: true });`,
    rises,
  );
}

for (const { rid, protocol } of servers.slice(0, 3)) {
  test(`a ${protocol} server on loopback is probed about every 2 s and fills the tiles`, { timeout: TEST_MS }, async () => {
    await openTest(rid);
    const rises = await watchSamples(session.driver, 3);
    // The next probe starts 2,000 ms after a result and a loopback answer comes at once. The page
    // shows each sample when it next renders, which a busy machine may delay: one late render
    // shortens the gap after it by as much as it lengthened the one before, so the mean spacing
    // is what tells the probing rate.
    const spacing = (rises.at(-1) - rises[0]) / (rises.length - 1);
    assert.ok(spacing >= 1500 && spacing < 4000, `samples ${spacing} ms apart on average`);
    const view = await readView(session.driver);
    assert.match(view.current, /^Current ping \d[\d,.]* ms Latest measurement$/);
    assert.match(view.average, /^Average ping \d[\d,.]* ms \d+ measurements$/);
    assert.match(view.deviation, /^Std Dev \d[\d,.]* ms Very stable$/);
    assert.equal(view.warning, null);
  });
}

test("a silent server gives failed samples, the warning and no value", { timeout: TEST_MS }, async () => {
  await openTest(4);
  const view = await session.driver.wait(
    async () => {
      const now = await readView(session.driver);
      return now.warning?.startsWith("2 of 2") ? now : null;
    },
    PAGE_READY_MS,
    "no second failed sample",
  );
  assert.equal(view.warning, "2 of 2 recent measurements failed (100.0%)");
  assert.match(view.current, /^Current ping — ms Measurement failed: .+$/);
  assert.equal(view.average, "Average ping — ms No data");
  assert.equal(view.deviation, "Std Dev — ms No data");
});

test("the route service's routes fill the table and the card; the card opens the site", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await openTest(1);
  const table = await driver.wait(
    () =>
      driver.executeScript(
        `const table = document.querySelector("table[aria-label='Estimated routes with Orvanta VPN']");
         return table && [...table.rows].map((row) => row.innerText.replace(/\\s+/g, " ").trim());`,
      ),
    PAGE_READY_MS,
    "no route table",
  );
  assert.deepEqual(table, [
    "Path Average ping Std Dev",
    "Path #1 Via relay 0.00 ms 0.00 ms",
    "Path #2 Far away 1,200.00 ms 5.00 ms",
  ]);
  const markup = await driver.executeScript(`return document.querySelector("table tbody th").innerHTML;`);
  assert.doesNotMatch(markup, /<img|onerror/);
  assert.match(markup, /<b>relay<\/b>/);

  // The page's own fetch, from the program's scheme: a cross-origin GET with the two keys in order.
  const request = (await routeService.requests()).at(-1);
  assert.equal(request.path, "/sp/calc?iid=77&rid=1");
  assert.deepEqual(
    request.headers.find(([name]) => name.toLowerCase() === "origin"),
    ["Origin", "tarnwell://localhost"],
  );

  await driver.wait(
    () => driver.executeScript(`return Boolean(document.getElementById("vpn-opportunity-title"));`),
    PAGE_READY_MS,
    "no VPN card",
  );
  const unreliable = await driver.executeScript(
    `return document.body.innerText.includes("Shortest path calculation results are unreliable");`,
  );
  assert.equal(unreliable, true);
  await driver.executeScript(
    `[...document.querySelectorAll("button")].find((button) => button.textContent === "Explore Orvanta VPN").click();`,
  );
  await driver.wait(() => opened().length > 0, PAGE_READY_MS, "the recorder was not started");
  assert.deepEqual(opened(), [SITE_URL]);
});

test("the report link hands over the measurements in their key order", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await routeService.reply({ json: { status: 500, msg: "No path" }, times: 1 });
  await openTest(2);
  await watchSamples(driver, 1);
  await driver.executeScript(
    `[...document.querySelectorAll("a")].find((link) => link.textContent === "Report a problem").click();`,
  );
  const state = await driver.wait(
    () =>
      driver.executeScript(
        `return location.pathname === "/report-problem" ? JSON.stringify(history.state.usr) : null;`,
      ),
    PAGE_READY_MS,
    "the report page did not open",
  );
  const { from, measurements } = JSON.parse(state);
  assert.equal(from, "/destination/77/ping/2");
  assert.deepEqual(Object.keys(measurements), ["game", "destination", "samples", "paths", "path_error"]);
  assert.deepEqual(measurements.game, { iid: 77, name: "Loopback Game" });
  assert.deepEqual(measurements.destination, { rid: 2, location: "Loopback TCP", ip: "127.0.30.2", port: 10007, protocol: "TCP" });
  assert.deepEqual(Object.keys(measurements.samples[0]), ["time", "rtt", "error", "hasError"]);
  assert.deepEqual(measurements.paths, []);
  assert.equal(measurements.path_error, "Error: No path");
});
