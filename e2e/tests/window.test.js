// The program's one window and the embedded page in it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startSession } from "../support/driver.js";
import { invoke, waitForPage } from "../support/page.js";

let session;
before(async () => {
  session = await startSession();
  await waitForPage(session.driver);
});
after(() => session?.close());

test("the window is 900 × 950 and titled Tarnwell", async () => {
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

test("the page and everything it loads come from the embedded assets", async () => {
  const { driver } = session;
  assert.equal(await driver.getCurrentUrl(), "tarnwell://localhost/index.html");
  const loaded = await driver.executeScript(
    `return [...document.querySelectorAll("script[src], link[href]")]
       .map((element) => element.src || element.href);`,
  );
  assert.ok(loaded.length > 0, "the page names its script");
  for (const address of loaded) {
    assert.match(address, /^tarnwell:\/\/localhost\//);
  }
  const rendered = await driver.executeScript(
    "return document.getElementById('root').childNodes.length;",
  );
  assert.ok(rendered > 0, "the page's script ran");
  // A route path reloaded answers the page document too.
  await driver.executeScript("history.replaceState(null, '', '/settings'); location.reload();");
  await waitForPage(driver);
  assert.equal(await driver.getCurrentUrl(), "tarnwell://localhost/settings");
  assert.equal(await driver.getTitle(), "Tarnwell");
});
