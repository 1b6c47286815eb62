// A relay measurement cycle of the real program against the loopback web service and relay
// nodes: progress events in the page, cumulative uploads, the node list cache and its next use.
import assert from "node:assert/strict";
import { existsSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { makeHome, startSession } from "../support/driver.js";
import { PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { waitForPage } from "../support/page.js";
import { nodeList, startFleet, startWebService } from "../support/services.js";

// One node answers every round, one only from its third datagram (round 3), one over TCP only.
const nodes = [
  { kind: "udp", ip: "127.78.0.1", sid: 1 },
  { kind: "udp", ip: "127.78.0.2", sid: 2, from: 3 },
  { kind: "tcp", ip: "127.78.0.3", sid: 3 },
];
const cacheFolder = (home) => join(home, "data", "com.orvanta.tarnwell");

let home;
let service;
let fleet;
let session;
before(async () => {
  home = makeHome();
  fleet = await startFleet(nodes.map(({ kind, ip, from }) => `${kind}:${ip}${from ? `:from=${from}` : ""}`));
  service = await startWebService({ "staticnodes.json": nodeList(nodes) });
  // The first cycle starts with the program; hold its node list back until the page listens,
  // which a busy machine may take long to reach (the hold stays under the 30 s request limit).
  await service.fault({ path: "/static/staticnodes.json", times: 1, delay_ms: 24_000 });
});
after(async () => {
  await session?.close();
  await service?.stop();
  await fleet?.stop();
  rmSync(home, { recursive: true, force: true });
});

async function until(what, ms, check) {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) {
      return value;
    }
    if (Date.now() > deadline) {
      throw new Error(`${what} did not happen within ${ms} ms`);
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

function listenInPage(driver) {
  return driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    const bridge = window.__TARNWELL_INTERNALS__;
    window.__seen = [];
    const listen = (event) => bridge.invoke("plugin:event|listen", {
      event,
      target: { kind: "Any" },
      handler: bridge.transformCallback((message) => window.__seen.push([event, message.payload])),
    });
    Promise.all([listen("ping-progress"), listen("ping-complete")]).then(() => done(true), done);`);
}

const bySid = (results) => [...results].sort((a, b) => a.sid - b.sid).map(({ sid, rtt_count }) => [sid, rtt_count]);

test("a cycle probes, reports progress, uploads cumulative results and caches the node list", { timeout: TEST_MS }, async () => {
  session = await startSession({ home });
  await waitForPage(session.driver);
  assert.equal(await listenInPage(session.driver), true);

  const uploads = await until("three uploads", 90_000, async () => {
    const all = await service.uploads();
    return all.length >= 3 ? all : null;
  });
  assert.deepEqual(uploads.map((body) => bySid(JSON.parse(body))), [
    [[1, 1], [3, 1]],
    [[1, 2], [3, 2]],
    [[1, 3], [2, 1], [3, 3]],
  ]);

  const seen = await until("ping-complete in the page", PAGE_READY_MS, async () => {
    const events = await session.driver.executeScript("return window.__seen;");
    return events.some(([event]) => event === "ping-complete") ? events : null;
  });
  const progress = seen.filter(([event]) => event === "ping-progress").map(([, payload]) => payload);
  assert.deepEqual(
    progress.map(({ completed, total, round, total_rounds }) => [round, completed, total, total_rounds]),
    [1, 2, 3].flatMap((round) => [1, 2, 3].map((completed) => [round, completed, 3, 3])),
  );
  assert.equal(progress.at(-1).percentage, 100);
  assert.deepEqual(seen.at(-1), ["ping-complete", null]);

  const folder = cacheFolder(home);
  assert.equal(readFileSync(join(folder, "staticnodes.json"), "utf8"), nodeList(nodes));
  assert.ok(existsSync(join(folder, "staticnodes.etag")));
});

test("the next start asks conditionally and uses the cached node list on 304", { timeout: TEST_MS }, async () => {
  const tag = readFileSync(join(cacheFolder(home), "staticnodes.etag"), "utf8");
  await session.close();
  session = await startSession({ home });
  await until("the cache line on standard output", PAGE_READY_MS, () =>
    session.output().includes("Nodes not modified. Using cache.\n"),
  );
  const requests = (await service.requests()).filter(({ path }) => path === "/static/staticnodes.json");
  const last = requests.at(-1);
  const header = last.headers.find(([name]) => name.toLowerCase() === "if-none-match");
  assert.deepEqual(header?.[1], tag);
});
