// The problem report in the real program: opened from the navigation drawer, sent through the
// shell's HTTP plug-in to the loopback report service, with the native diagnostics in it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { By, until } from "selenium-webdriver";

import { startSession } from "../support/driver.js";
import { COMMAND_MS, PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { clickDrawerEntry, pause, waitForPage } from "../support/page.js";
import { demoFiles, startFleet, startReportService, startWebService } from "../support/services.js";

const reportId = "20261216120000-00112233445566778899aabbccddeeff";

let service;
let reports;
let fleet;
let session;
before(async () => {
  // The demo relay node list names 127.0.10.1-30; the others refuse or stay silent.
  fleet = await startFleet(["udp:127.0.10.1", "udp:127.0.10.2", "tcp:127.0.10.5"]);
  service = await startWebService(demoFiles());
  reports = await startReportService();
  session = await startSession();
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await reports?.stop();
  await service?.stop();
  await fleet?.stop();
});

// The native diagnostics as the page's bridge gives them, once the relay cycle has results.
async function nativeDiagnostics(driver) {
  const deadline = Date.now() + 30_000;
  for (;;) {
    const text = await driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      window.__TARNWELL_INTERNALS__.invoke("get_report_diagnostics").then(
        (value) => done(JSON.stringify(value)), (error) => done(String(error)));`);
    const value = JSON.parse(text);
    if (value.node_pings.length > 0 || Date.now() > deadline) {
      return value;
    }
    await pause(500);
  }
}

async function openFromDrawer(driver) {
  await clickDrawerEntry(driver, "Report a problem", COMMAND_MS);
  await driver.wait(async () => (await driver.getCurrentUrl()).endsWith("/report-problem"), COMMAND_MS);
  await driver.wait(until.elementLocated(By.css("form details > summary")), PAGE_READY_MS);
}

const sendButton = (driver) => driver.findElement(By.css("form button[type='submit']"));

test("a report from the drawer reaches the service with the native diagnostics", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  const native = await nativeDiagnostics(driver);
  assert.ok(native.node_pings.length > 0, "the relay cycle gave no results");
  await reports.reply({ receipt: { report_id: reportId }, times: 1 });
  await openFromDrawer(driver);

  await driver.findElement(By.id("orvanta-id")).sendKeys("  gamer-01 ");
  await driver.findElement(By.id("problem-description")).sendKeys("Lag spikes every minute");
  await sendButton(driver).click();
  const receipt = await driver.wait(until.elementLocated(By.css("[role='status']")), PAGE_READY_MS);
  const shownId = await receipt.findElement(By.css("[data-testid='report-id']"));
  assert.equal(await shownId.getText(), reportId);
  await shownId.click();
  assert.equal(await driver.executeScript("return window.getSelection().toString();"), reportId);

  const [request] = await reports.requests();
  assert.equal(request.method, "POST");
  assert.equal(request.path, "/report/problem_tarnwell.php");
  const header = (name) => request.headers.find(([key]) => key.toLowerCase() === name)?.[1];
  assert.equal(header("content-type"), "application/json");
  assert.equal(header("accept"), "application/json");

  const sent = JSON.parse(request.body);
  assert.equal(request.body, JSON.stringify(sent), "the body is compact JSON");
  assert.deepEqual(Object.keys(sent), ["description", "username", "diagnostics"]);
  assert.equal(sent.username, "gamer-01");
  const { diagnostics } = sent;
  assert.deepEqual(Object.keys(diagnostics), [
    "schema_version", "product", "version", "os", "architecture", "locale", "theme", "route",
    "items_loaded", "items_error", "items_errors", "concurrent_pings", "runtime",
    "measurements_included", "measurements",
  ]);
  assert.deepEqual(
    { version: diagnostics.version, os: diagnostics.os, architecture: diagnostics.architecture },
    { version: native.version, os: native.os, architecture: native.architecture },
  );
  assert.equal(diagnostics.route, "/report-problem");
  assert.ok(diagnostics.items_loaded > 0, "the demo catalogue was not counted");
  // Collected again right before sending: the uptime has moved on, the shapes are the native ones.
  assert.deepEqual(Object.keys(diagnostics.runtime), Object.keys(native.runtime));
  assert.ok(diagnostics.runtime.uptime_ms >= native.runtime.uptime_ms);
  assert.deepEqual(Object.keys(diagnostics.measurements), ["node_pings", "relay_measurement"]);
  assert.deepEqual(
    diagnostics.measurements.node_pings.map(({ sid }) => sid),
    native.node_pings.map(({ sid }) => sid),
  );
  assert.deepEqual(Object.keys(diagnostics.measurements.relay_measurement), Object.keys(native.relay_measurement));

  await receipt.findElement(By.xpath(".//a[.='Back to games']")).click();
  await driver.wait(async () => (await driver.getCurrentUrl()).endsWith("/"), COMMAND_MS);
});

test("an error status shows the failure and keeps the description", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await reports.reply({ status: 503, times: 1 });
  await openFromDrawer(driver);
  const description = await driver.findElement(By.id("problem-description"));
  await description.sendKeys("Disconnects at night");
  await sendButton(driver).click();

  const alert = await driver.wait(
    until.elementLocated(By.xpath("//form//*[@role='alert']")),
    PAGE_READY_MS,
  );
  assert.equal(
    await alert.getText(),
    "Could not send the report. Your description has been kept. Please try again.",
  );
  assert.equal(await description.getAttribute("value"), "Disconnects at night");
  await driver.wait(until.elementIsEnabled(sendButton(driver)), COMMAND_MS);

  // The next try goes through.
  await sendButton(driver).click();
  await driver.wait(until.elementLocated(By.css("[role='status']")), PAGE_READY_MS);
  assert.equal((await reports.requests()).length, 3);
});
