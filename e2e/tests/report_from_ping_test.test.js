// A problem report sent from a live ping test: the report carries the test's own samples beside
// the native diagnostics.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { By, until } from "selenium-webdriver";

import { programVersion, startSession } from "../support/driver.js";
import { PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { openPath, waitForPage } from "../support/page.js";
import { startFleet, startReportService, startWebService } from "../support/services.js";

const server = { rid: 1, location: "Loopback UDP", ip: "127.0.31.1", port: 10007, protocol: "UDP", is_private: 0 };
const catalogue = JSON.stringify({ items: [{ iid: 78, name: "Report Game", icon_uri: "", destinations: [server] }] });
const testPath = "/destination/78/ping/1";

let service;
let reports;
let fleet;
let session;
before(async () => {
  service = await startWebService({ "items_en.json": catalogue });
  reports = await startReportService();
  fleet = await startFleet([`udp:${server.ip}`]);
  session = await startSession();
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await fleet?.stop();
  await reports?.stop();
  await service?.stop();
});

test("a report from a ping test carries the test's samples and path", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await openPath(driver, testPath);
  // Two probes, two seconds apart.
  await driver.wait(
    () => driver.executeScript("return /\\b[2-9] measurements\\b/.test(document.body.innerText);"),
    PAGE_READY_MS,
    "the test gave no samples",
  );

  await driver.findElement(By.xpath("//main//a[normalize-space()='Report a problem']")).click();
  await driver.wait(until.elementLocated(By.css("form details > summary")), PAGE_READY_MS);
  await driver.findElement(By.id("problem-description")).sendKeys("High ping on this server");
  await driver.findElement(By.css("form button[type='submit']")).click();
  await driver.wait(until.elementLocated(By.css("[role='status']")), PAGE_READY_MS);

  const [request] = await reports.requests();
  const { diagnostics } = JSON.parse(request.body);
  assert.equal(diagnostics.route, testPath);
  assert.equal(diagnostics.version, programVersion());
  const test = diagnostics.measurements.current_test;
  assert.deepEqual(Object.keys(diagnostics.measurements), ["node_pings", "relay_measurement", "current_test"]);
  assert.deepEqual(test.game, { iid: 78, name: "Report Game" });
  assert.deepEqual(test.destination, { rid: 1, location: server.location, ip: server.ip, port: 10007, protocol: "UDP" });
  assert.ok(test.samples.length >= 2, JSON.stringify(test.samples));
  for (const sample of test.samples) {
    assert.deepEqual(Object.keys(sample), ["time", "rtt", "error", "hasError"]);
    assert.equal(sample.hasError, false);
    assert.ok(sample.rtt >= 0 && sample.rtt < 1000, JSON.stringify(sample));
  }
  assert.ok(Array.isArray(test.paths));
});
