// A page from anywhere else never gets into the window and never reaches the bridge.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startSession } from "../support/driver.js";
import { TEST_MS } from "../support/limits.js";
import { startRecordingServer } from "../support/http_server.js";
import { pause, waitForPage } from "../support/page.js";

// What a remote page would try; it reports back to its own server if it ever runs.
const remotePage = `<!doctype html><script>
  const reach = [typeof window.__TARNWELL_INTERNALS__, typeof (window.webkit && window.webkit.messageHandlers)];
  fetch("/report?" + encodeURIComponent(reach.join(",")));
</script>`;

// Long enough for a loopback page to load and report, were it allowed to.
const SETTLE_MS = 1500;

let session;
let remote;
before(async () => {
  remote = await startRecordingServer(remotePage);
  session = await startSession();
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await remote?.close();
});

test("the page world has the bridge but not the shell's message handler", { timeout: TEST_MS }, async () => {
  const seen = await session.driver.executeScript(
    `return [typeof window.__TARNWELL_INTERNALS__.invoke,
             typeof window.__TARNWELL_INTERNALS__.transformCallback,
             Boolean(window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tarnwell)];`,
  );
  assert.deepEqual(seen, ["function", "function", false]);
});

test("a remote frame, window or link is never loaded", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  await driver.executeScript(
    `const frame = document.createElement("iframe");
     frame.src = arguments[0] + "/frame";
     document.body.appendChild(frame);
     window.open(arguments[0] + "/window");`,
    remote.origin,
  );
  await pause(SETTLE_MS);
  // The refused frame stays blank, so the app's page can still look into it.
  assert.equal(
    await driver.executeScript("return document.querySelector('iframe').contentWindow.location.href;"),
    "about:blank",
  );
  assert.deepEqual((await driver.getAllWindowHandles()).length, 1);

  await driver.executeScript(
    `const link = document.createElement("a");
     link.href = arguments[0] + "/link";
     document.body.appendChild(link);
     link.click();`,
    remote.origin,
  );
  await pause(SETTLE_MS);
  assert.equal(await driver.getCurrentUrl(), "tarnwell://localhost/");
  assert.deepEqual(remote.requests, []);
});
