// When the page's web process dies, the window brings the page back by itself; a page whose
// process keeps dying ends on a plain page that offers a reload instead of reloading for ever.
// WebDriver ends its session when the page's process dies, so the page is seen coming back by
// what it asks of the web service through the bridge: each load revalidates the catalogue.
import assert from "node:assert/strict";
import { after, afterEach, before, test } from "node:test";

import { startSession } from "../support/driver.js";
import { PAGE_READY_MS, TEST_MS } from "../support/limits.js";
import { pause, waitForPage } from "../support/page.js";
import { deadProcesses, processTree } from "../support/processes.js";
import { demoFiles, startWebService } from "../support/services.js";

const diedLine = "the page's web process ended: it crashed";
const catalogue = "/static/items_en.json";

let service;
let session;
before(async () => {
  service = await startWebService(demoFiles());
});
after(() => service?.stop());
afterEach(() => session?.close());

async function catalogueLoads() {
  return (await service.requests()).filter(({ path }) => path === catalogue).length;
}

async function until(what, check) {
  const deadline = Date.now() + PAGE_READY_MS;
  for (;;) {
    const value = await check();
    if (value) {
      return value;
    }
    assert.ok(Date.now() < deadline, `${what} within ${PAGE_READY_MS} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

function webProcess() {
  return processTree(session.programPid()).find(({ name }) => name.startsWith("WebKitWebProces"));
}

// Kills the page's web process once its page has loaded, and waits for the view to react.
async function killLoadedPage(what) {
  const loads = await catalogueLoads();
  process.kill(Number(webProcess().pid), "SIGKILL");
  return { loads, what };
}

function pageCameBack({ loads, what }) {
  return until(`${what}: the page came back`, async () => (await catalogueLoads()) > loads);
}

async function startWithPage() {
  session = await startSession();
  await waitForPage(session.driver);
  await until("the first page asked for its catalogue", async () => (await catalogueLoads()) > 0);
  return processTree(session.programPid()).filter(({ name }) => !name.startsWith("WebKitWebProces") && name !== "bwrap");
}

test("a killed web process brings the page back, with a working bridge", { timeout: TEST_MS }, async () => {
  const program = await startWithPage();
  await pageCameBack(await killLoadedPage("first death"));
  assert.ok(session.errors().includes(`${diedLine}; reloading the page\n`), session.errors());
  assert.deepEqual(deadProcesses(program), []);
});

test("a page whose process keeps dying ends on a plain page instead of reloading for ever", { timeout: TEST_MS }, async () => {
  const program = await startWithPage();
  for (let death = 1; death <= 3; death += 1) {
    await pageCameBack(await killLoadedPage(`death ${death}`));
  }
  const loads = await catalogueLoads();
  process.kill(Number(webProcess().pid), "SIGKILL");
  await until("the view said it stopped", () => session.errors().includes(`${diedLine}; the view stopped\n`));
  // The plain page asks for nothing, and nothing reloads the app's page behind it.
  await pause(3000);
  assert.equal(await catalogueLoads(), loads);
  assert.deepEqual(deadProcesses(program), []);
});
