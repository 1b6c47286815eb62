// The program's one window and the embedded page in it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startSession } from "../support/driver.js";
import { TEST_MS } from "../support/limits.js";
import { invoke, waitForPage } from "../support/page.js";

let session;
before(async () => {
  session = await startSession();
  await waitForPage(session.driver);
});
after(() => session?.close());

test("the window is 900 × 950 and titled Tarnwell", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  const rect = await driver.manage().window().getRect();
  assert.equal(rect.width, 900);
  assert.equal(rect.height, 950);
  assert.deepEqual(await invoke(driver, "plugin:window|title"), { ok: true, value: "Tarnwell" });
  assert.deepEqual(await invoke(driver, "plugin:window|inner_size"), {
    ok: true,
    value: { width: 900, height: 950 },
  });
  assert.deepEqual(await invoke(driver, "plugin:window|is_resizable"), { ok: true, value: true });
  assert.equal(await driver.getTitle(), "Tarnwell");
});

test("the page and everything it loads come from the embedded assets", { timeout: TEST_MS }, async () => {
  const { driver } = session;
  assert.equal(await driver.getCurrentUrl(), "tarnwell://localhost/");
  const loaded = await driver.executeScript(
    `return [...document.querySelectorAll("script[src], link[href]")]
       .map((element) => element.src || element.href);`,
  );
  assert.ok(loaded.length > 0, "the page names its script");
  for (const address of loaded) {
    assert.match(address, /^tarnwell:\/\/localhost\//);
  }
  // Each of them is served from memory, with its type.
  const served = await driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     Promise.all(arguments[0].map(async (address) => {
       const answer = await fetch(address);
       return { status: answer.status, type: answer.headers.get("Content-Type"),
                size: (await answer.arrayBuffer()).byteLength };
     })).then(done, (error) => done(String(error)));`,
    loaded,
  );
  assert.ok(Array.isArray(served), String(served));
  for (const asset of served) {
    assert.equal(asset.status, 200);
    assert.ok(asset.size > 0);
  }
  assert.ok(served.some((asset) => /javascript/.test(asset.type)), "a script with a script type");
  // A route path reloaded answers the page document too.
  await driver.executeScript("history.replaceState(null, '', '/settings'); location.reload();");
  await waitForPage(driver);
  assert.equal(await driver.getCurrentUrl(), "tarnwell://localhost/settings");
  assert.equal(await driver.getTitle(), "Tarnwell");
});
