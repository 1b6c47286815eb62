// The soak of the real program: reloads that read one large value through the bridge again and
// again, navigations of every kind, and large report answers. Each step checks what it did; the
// caller checks afterwards that no process of the program died on the way.
import assert from "node:assert/strict";

import { COMMAND_MS, PAGE_READY_MS, within } from "./limits.js";
import { waitForPage } from "./page.js";
import { nodeList } from "./services.js";

export const LARGE_VALUE_LENGTH = 64 * 1024;
// The demo catalogue's first game and server (testing/demo_data).
const routes = [
  "/",
  "/destination/9001",
  "/destination/9001/ping/1",
  "/settings",
  "/help",
  "/report-problem",
  "/tarn-well/manual",
];
const languages = ["ja_JP", "en", "th", "ko", "de_DE"];
const sizes = [
  { width: 900, height: 950 },
  { width: 600, height: 800 },
  { width: 1280, height: 900 },
];

// A node list of `count` nodes that all answer at one loopback address.
export function manyNodes(count, ip) {
  return nodeList(Array.from({ length: count }, (_, i) => ({ ip, sid: i + 1 })));
}

// Runs `script` until it answers true; a document unloading under it answers nothing and is
// tried again.
function waitForScript(driver, script, what, ...args) {
  const attempt = () =>
    driver.executeScript(script, ...args).catch((error) => {
      if (["NoSuchFrameError", "JavascriptError", "UnexpectedAlertOpenError"].includes(error.name)) {
        return false;
      }
      throw error;
    });
  return driver.wait(attempt, PAGE_READY_MS, what);
}

// Marks the document, lets `navigate` leave it (from a timer, after the script has answered),
// then waits for the next document with the bridge.
async function leaveDocument(driver, navigate, what, ...args) {
  const mark = `${Date.now()}-${Math.random()}`;
  await driver.executeScript(
    `window.__soakMark = arguments[0]; const go = new Function(arguments[1]);
     const rest = Array.from(arguments).slice(2); setTimeout(() => go(...rest), 0);`,
    mark,
    navigate,
    ...args,
  );
  await waitForScript(driver, "return window.__soakMark !== arguments[0];", `${what}: the document stayed`, mark);
  await waitForPage(driver);
}

const navigations = {
  reload: (driver) => leaveDocument(driver, "location.reload();", "reload"),
  language: (driver, step) =>
    leaveDocument(
      driver,
      "localStorage.setItem('language', arguments[0]); location.reload();",
      "language change",
      languages[step % languages.length],
    ),
  href: (driver, step) => {
    const path = routes[step % routes.length];
    return leaveDocument(driver, "location.href = arguments[0];", `open ${path}`, path);
  },
  // Within one document: the page's router follows the history.
  push: (driver, step) =>
    driver.executeScript(
      `history.pushState({}, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));`,
      routes[step % routes.length],
    ),
  back: (driver) => historyStep(driver, -1),
  forward: (driver) => historyStep(driver, 1),
  resize: (driver, step) => driver.manage().window().setRect(sizes[step % sizes.length]),
};

// A step through the history, which may change the document or only the route. Where nothing
// lies in that direction, nothing happens.
async function historyStep(driver, direction) {
  const before = await driver.executeScript("return [location.href, history.length];");
  await driver.executeScript("setTimeout(() => history.go(arguments[0]), 0);", direction);
  // No event tells that a step is finished: the address changing, or a short pause, does.
  await driver
    .wait(
      () => driver.executeScript("return location.href;").then((href) => href !== before[0], () => false),
      2000,
    )
    .catch(() => undefined);
  await waitForPage(driver);
}

// Says which step failed, for a run that stops at its first failure; a step that hangs fails too.
async function named(step, promise) {
  try {
    return await within(PAGE_READY_MS + COMMAND_MS, step, promise);
  } catch (error) {
    error.message = `${step}: ${error.message}`;
    throw error;
  }
}

// Runs `count` navigations, every kind in turn.
export async function navigate(driver, count, log = () => {}) {
  const kinds = Object.keys(navigations);
  for (let step = 0; step < count; step += 1) {
    const kind = kinds[step % kinds.length];
    await named(`navigation ${step + 1} (${kind})`, navigations[kind](driver, Math.floor(step / kinds.length)));
    if ((step + 1) % 100 === 0) {
      log(`${step + 1} navigations`);
    }
  }
  // Where the last step left the page, it has its bridge.
  await waitForPage(driver);
}

// Stores one large text in a store of the page.
export async function storeLargeValue(driver) {
  const stored = await driver.executeAsyncScript(
    `const [length, done] = arguments;
     const bridge = window.__TARNWELL_INTERNALS__;
     bridge.invoke("plugin:store|load", { path: "soak.json" })
       .then((rid) => bridge.invoke("plugin:store|set", { rid, key: "large", value: "x".repeat(length) }))
       .then(() => done(true), (error) => done(String(error)));`,
    LARGE_VALUE_LENGTH,
  );
  assert.equal(stored, true);
}

// Reloads the page `reloads` times and each time reads the large value `reads` times in a row.
export async function readLargeValueAcrossReloads(driver, { reloads, reads }, log = () => {}) {
  await leaveDocument(driver, "location.href = arguments[0];", "open /help", "/help");
  for (let reload = 0; reload < reloads; reload += 1) {
    const read = await named(`reads after reload ${reload}`, driver.executeAsyncScript(
      `const [reads, length, done] = arguments;
       const bridge = window.__TARNWELL_INTERNALS__;
       (async () => {
         const rid = await bridge.invoke("plugin:store|load", { path: "soak.json" });
         for (let i = 0; i < reads; i += 1) {
           const [value, present] = await bridge.invoke("plugin:store|get", { rid, key: "large" });
           if (!present || value.length !== length) return "read " + i + " gave something else";
         }
         return reads;
       })().then(done, (error) => done(String(error)));`,
      reads,
      LARGE_VALUE_LENGTH,
    ));
    assert.equal(read, reads);
    await named(`reload ${reload + 1}`, navigations.reload(driver));
    if ((reload + 1) % 10 === 0) {
      log(`${reload + 1} reloads`);
    }
  }
}

// Waits until the relay measurement has results for `nodes` nodes.
export async function waitForResults(driver, nodes, ms) {
  await driver.wait(
    async () => {
      const count = await driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         window.__TARNWELL_INTERNALS__.invoke("get_report_diagnostics")
           .then((report) => done(report.node_pings.length), () => done(0));`,
      );
      return count >= nodes;
    },
    ms,
    `the relay measurement gave no results for ${nodes} nodes`,
  );
}

// Asks for the report object `calls` times in a row; each answer must carry every node.
export async function readReports(driver, { calls, nodes }) {
  const read = await driver.executeAsyncScript(
    `const [calls, nodes, done] = arguments;
     const bridge = window.__TARNWELL_INTERNALS__;
     (async () => {
       for (let i = 0; i < calls; i += 1) {
         const report = await bridge.invoke("get_report_diagnostics");
         if (report.node_pings.length !== nodes) return "call " + i + " gave " + report.node_pings.length;
       }
       return calls;
     })().then(done, (error) => done(String(error)));`,
    calls,
    nodes,
  );
  assert.equal(read, calls);
}
