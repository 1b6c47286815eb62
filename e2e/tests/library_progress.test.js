// The library page follows a real relay cycle of the program against loopback relay nodes: its
// progress panel shows the "ping-progress" events, and the completion alert the end of round 3.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { By } from "selenium-webdriver";

import { startSession } from "../support/driver.js";
import { TEST_MS } from "../support/limits.js";
import { waitForPage } from "../support/page.js";
import { nodeList, demoFiles, startFleet, startWebService } from "../support/services.js";

// The silent node holds its probe for both time-outs, so every round lasts about two seconds.
const nodes = [
  { kind: "udp", ip: "127.79.0.1", sid: 1 },
  { kind: "silent", ip: "127.79.0.2", sid: 2 },
  { kind: "tcp", ip: "127.79.0.3", sid: 3 },
];

let service;
let fleet;
let session;
before(async () => {
  fleet = await startFleet(nodes.map(({ kind, ip }) => `${kind}:${ip}`));
  service = await startWebService({ ...demoFiles(), "staticnodes.json": nodeList(nodes) });
  // The cycle starts with the program; hold its node list back until the library surely listens,
  // but well within the request's 30 s limit.
  await service.fault({ path: "/static/staticnodes.json", times: 1, delay_ms: 24_000 });
});
after(async () => {
  await session?.close();
  await service?.stop();
  await fleet?.stop();
});

// What the library shows of the measurement: the panel's text, or the alert's.
function measurementView(driver) {
  return driver.executeScript(
    `const panel = document.querySelector("main [role=status]");
     const alert = document.querySelector("main [role=alert]");
     return {
       panel: panel && panel.innerText.replace(/\\s+/g, " ").trim(),
       bar: panel && panel.querySelector("[role=progressbar]").getAttribute("aria-valuenow"),
       alert: alert && alert.innerText.trim(),
     };`,
  );
}


test("the progress panel follows the cycle's rounds and gives way to the completion alert", { timeout: TEST_MS }, async () => {
  session = await startSession();
  const { driver } = session;
  await waitForPage(driver);

  // Sample what the page shows until the alert comes; every round takes seconds, so each is seen.
  const panels = new Set();
  // The held-back node list and three rounds of about two seconds each, on a slow machine.
  const deadline = Date.now() + 120_000;
  let view = await measurementView(driver);
  while (!view.alert) {
    assert.ok(Date.now() < deadline, `no completion alert; panels seen: ${JSON.stringify([...panels])}`);
    if (view.panel) {
      panels.add(view.panel);
    }
    await new Promise((resolve) => setTimeout(resolve, 150));
    view = await measurementView(driver);
  }
  assert.equal(view.alert, "Latency measurement completed!");
  assert.equal(view.panel, null);
  const rounds = new Set([...panels].map((text) => /Round (\d)\/3/.exec(text)?.[1]));
  assert.deepEqual([...rounds].sort(), ["1", "2", "3"], JSON.stringify([...panels]));
  for (const text of panels) {
    assert.match(text, /^Measuring latency to orvanta nodes Round [123]\/3 [123] \/ 3 · \d+\.\d%$/);
  }

  // Closing the alert brings back the panel with the last payload: round 3, complete.
  await driver.findElement(By.css("main [role=alert] button")).click();
  const closed = await measurementView(driver);
  assert.deepEqual(closed, {
    panel: "Measuring latency to orvanta nodes Round 3/3 3 / 3 · 100.0%",
    bar: "100",
    alert: null,
  });
});
