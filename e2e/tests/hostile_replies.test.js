// Replies that a hostile or broken service may send, each met by a fresh load of the page in the
// real program: catalogue entries of every wrong type, route replies that are huge, deeply nested
// or endless, and destination hints whose ids would lead out of their route. Every time the page
// must still answer, show what it can use or a clear error, and run nothing it did not write.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startSession } from "../support/driver.js";
import { PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { invoke, openPath, waitForPage } from "../support/page.js";
import { startRouteService, startWebService } from "../support/services.js";

const destination = { rid: 1, location: "Loopback Silent", ip: "127.0.40.1", port: 10007, protocol: "UDP", is_private: 0 };
const validGame = { iid: 77, name: "Valid Game", icon_uri: "", destinations: [destination] };
const catalogueOf = (...items) => JSON.stringify({ items });
// Sets a mark if it ever runs: text the page shows or sanitises must stay inert.
const payload = `<img src=x onerror="window.__hostile='ran'"><script>window.__hostile='ran'</script>`;

let service;
let routeService;
let session;
before(async () => {
  service = await startWebService({ "items_en.json": catalogueOf(validGame) });
  routeService = await startRouteService({ "77/1": [{ path: "Direct", expected_rttavg: 5, expected_rttstd: 1 }] });
  session = await startSession();
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await routeService?.stop();
  await service?.stop();
});

// A first start: nothing cached, so the page takes what the service answers now.
async function openFresh(path) {
  await session.driver.executeScript("localStorage.clear();");
  await openPath(session.driver, path);
}

// The page still takes commands, its own script ran nothing it was handed, and the view shows
// no error of its own frame.
async function assertSound(driver) {
  assert.deepEqual(await invoke(driver, "get_concurrent_pings"), { ok: true, value: 5 });
  assert.equal(await driver.executeScript("return window.__hostile ?? null;"), null);
  const text = await driver.executeScript("return document.getElementById('main-content').innerText;");
  assert.doesNotMatch(text, /This page could not be shown/);
}

const catalogueCases = [
  { name: "a number as name", entry: { ...validGame, iid: 1, name: 7 } },
  { name: "null as name", entry: { ...validGame, iid: 2, name: null } },
  { name: "an object as name", entry: { ...validGame, iid: 3, name: { en: "Object" } } },
  { name: "a list as name", entry: { ...validGame, iid: 4, name: ["List"] } },
  { name: "no name", entry: { iid: 5, icon_uri: "", destinations: [] } },
  { name: "null as destinations", entry: { ...validGame, iid: 6, name: "No list", destinations: null } },
  { name: "a number as item", entry: 8 },
  { name: "null as item", entry: null },
  { name: "an id that climbs to another page", entry: { ...validGame, iid: "../../settings", name: "Climbing" } },
  { name: "markup as name", entry: { ...validGame, iid: 10, name: payload }, shown: [payload] },
];

for (const { name, entry, shown = [] } of catalogueCases) {
  test(`a catalogue entry with ${name} leaves the rest of the library standing`, { timeout: TEST_MS }, async () => {
    const { driver } = session;
    await service.file("items_en.json", catalogueOf(validGame, entry));
    await openFresh("/");
    const tiles = await driver.wait(
      () =>
        driver.executeScript(
          `const grid = document.querySelector("[role=list][aria-label='Game library']");
           return grid && [...grid.querySelectorAll("a")].map((tile) => [tile.getAttribute("href"), tile.querySelector("p").textContent]);`,
        ),
      PAGE_READY_MS,
      "the library showed no games",
    );
    assert.deepEqual(tiles.map(([, label]) => label), ["Valid Game", ...shown]);
    assert.ok(tiles.every(([href]) => /^\/destination\/\d+$/.test(href)), JSON.stringify(tiles));
    await assertSound(driver);
  });
}

test("a game whose destinations are of every wrong type lists the servers it can", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  const destinations = [null, 5, { ...destination, rid: "../x" }, { ...destination, location: {} }, destination];
  await service.file("items_en.json", catalogueOf({ ...validGame, destinations }));
  await openFresh("/destination/77");
  const rows = await driver.wait(
    () =>
      driver.executeScript(
        `const rows = [...document.querySelectorAll("main section a")];
         return rows.length > 0 && rows.map((row) => [row.getAttribute("href"), row.textContent]);`,
      ),
    PAGE_READY_MS,
    "no server rows showed",
  );
  assert.deepEqual(rows, [["/destination/77/ping/1", "Loopback Silent"]]);
  await assertSound(driver);
});

const routesOf = (count, path) =>
  Array.from({ length: count }, (_, index) => ({ path, expected_rttavg: 10 + index, expected_rttstd: 1 }));

const routeCases = [
  { name: "a path of 100,000 nested elements", reply: { json: { status: 200, pathes: routesOf(1, "<b>".repeat(100_000)) } } },
  { name: "a path of a megabyte", reply: { json: { status: 200, pathes: routesOf(1, "x".repeat(1_000_000)) } } },
  { name: "70,000 usable routes", reply: { json: { status: 200, pathes: routesOf(70_000, "Hop") } } },
  { name: "100,000 routes that are no objects", reply: { json: { status: 200, pathes: Array(100_000).fill(7) } } },
  {
    name: "a text that is never closed",
    reply: { body: `{"status":200,"pathes":["${"x".repeat(2_000_000)}`, content_type: "application/json" },
  },
  { name: "as many routes of formatting as a table shows", reply: { json: { status: 200, pathes: routesOf(50, `<i>a</i><b><i>${payload}</i></b>`) } }, rows: 50 },
  { name: "markup that would run", reply: { json: { status: 200, pathes: routesOf(1, `Via <b>relay</b>${payload}`) } }, rows: 1 },
];

for (const { name, reply, rows } of routeCases) {
  test(`a route reply with ${name} gives ${rows ? "the table" : "the route error"}`, { timeout: TEST_MS }, async () => {
    const { driver } = session;
    await service.file("items_en.json", catalogueOf(validGame));
    await routeService.reply({ ...reply, times: 1 });
    await openFresh("/destination/77/ping/1");
    const outcome = await driver.wait(
      () =>
        driver.executeScript(
          `const table = document.querySelector("table[aria-label='Estimated routes with Orvanta VPN']");
           if (table) return { rows: table.tBodies[0].rows.length, markup: table.tBodies[0].innerHTML };
           const failed = document.body.innerText.includes("Could not calculate routes. Please try again.");
           return failed && { rows: 0 };`,
        ),
      PAGE_READY_MS,
      "neither routes nor the route error showed",
    );
    assert.equal(outcome.rows, rows ?? 0);
    if (outcome.markup) {
      assert.doesNotMatch(outcome.markup, /<img|<script|onerror/);
    }
    await assertSound(driver);
  });
}

test("hints whose ids are no numbers are left out, and the others open their test", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  const hints = [
    { iid: 77, rid: 1, location: "Valid Hint" },
    { iid: "http://evil.example/", rid: 1, location: "Elsewhere" },
    { iid: "../../settings", rid: 1, location: "Settings" },
    { iid: 77, rid: "../../../settings", location: "Climbing" },
    null,
    { iid: 77, rid: 1, location: { text: "Object" } },
    { iid: 77, rid: 1, location: payload },
  ];
  await service.file("destination_hints.json", JSON.stringify({ destination_hints: hints }));
  await openFresh("/tarn-well/manual");
  const rows = await driver.wait(
    () =>
      driver.executeScript(
        `const rows = [...document.querySelectorAll("main .MuiList-root [role=button]")];
         return rows.length > 0 && rows.map((row) => row.textContent);`,
      ),
    PAGE_READY_MS,
    "no hints showed",
  );
  assert.deepEqual(rows, ["Valid Hint", payload]);
  await assertSound(driver);
  await driver.executeScript(
    `[...document.querySelectorAll("main .MuiList-root [role=button]")].find((row) => row.textContent === "Valid Hint").click();`,
  );
  await driver.wait(
    () => driver.executeScript("return location.pathname === '/destination/77/ping/1';"),
    PAGE_READY_MS,
    "the hint did not open its test",
  );
});
