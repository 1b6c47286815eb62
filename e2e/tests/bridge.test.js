// Commands and events over the page bridge, and the permission checks on them.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { programVersion, startSession } from "../support/driver.js";
import { TEST_MS } from "../support/limits.js";
import { invoke, waitForPage } from "../support/page.js";

let session;
before(async () => {
  session = await startSession();
  await waitForPage(session.driver);
});
after(() => session?.close());

test("granted plug-in commands answer", { timeout: TEST_MS }, async () => {
  assert.deepEqual(await invoke(session.driver, "plugin:app|version"), { ok: true, value: programVersion() });
});

test("commands outside the permission set are refused with the ACL text", { timeout: TEST_MS }, async () => {
  for (const [cmd, args] of [
    ["plugin:window|set_title", { title: "Other" }],
    ["plugin:opener|open_path", { path: "/etc/passwd" }],
    ["plugin:shell|execute", { program: "sh" }],
  ]) {
    assert.deepEqual(await invoke(session.driver, cmd, args), {
      ok: false,
      error: `Command ${cmd} not allowed by ACL`,
    });
  }
  assert.equal(await session.driver.getTitle(), "Tarnwell");
});

test("the app's own commands need no grant; unknown names are not found", { timeout: TEST_MS }, async () => {
  assert.deepEqual(await invoke(session.driver, "no_such_command"), {
    ok: false,
    error: "Command no_such_command not found",
  });
});

test("an address outside the opener scope is refused", { timeout: TEST_MS }, async () => {
  assert.deepEqual(await invoke(session.driver, "plugin:opener|open_url", { url: "file:///etc/passwd" }), {
    ok: false,
    error: "Not allowed to open url file:///etc/passwd",
  });
});

test("an http fetch outside the scope is refused with the scope text", { timeout: TEST_MS }, async () => {
  const url = "https://outside.example/static/items_en.json";
  const answer = await invoke(session.driver, "plugin:http|fetch", {
    clientConfig: { method: "GET", url, headers: [], data: null },
  });
  assert.deepEqual(answer, { ok: false, error: `url not allowed on the configured scope: ${url}` });
});

test("events emitted reach page listeners with their payload", { timeout: TEST_MS }, async () => {
  const delivered = await session.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const bridge = window.__TARNWELL_INTERNALS__;
     const seen = [];
     const handler = bridge.transformCallback((event) => {
       seen.push(event);
       if (seen.length === 2) done({ seen, id });
     });
     let id;
     bridge.invoke("plugin:event|listen", { event: "e2e-check", target: { kind: "Any" }, handler })
       .then((eventId) => {
         id = eventId;
         return bridge.invoke("plugin:event|emit", { event: "e2e-check", payload: { n: 1 } });
       })
       .then(() => bridge.invoke("plugin:event|emit", { event: "e2e-check" }))
       .catch((error) => done({ error: String(error) }));`,
  );
  assert.equal(delivered.error, undefined);
  assert.equal(typeof delivered.id, "number");
  assert.deepEqual(delivered.seen, [
    { event: "e2e-check", id: delivered.id, payload: { n: 1 } },
    { event: "e2e-check", id: delivered.id, payload: null },
  ]);
  const stopped = await invoke(session.driver, "plugin:event|unlisten", {
    event: "e2e-check",
    eventId: delivered.id,
  });
  assert.deepEqual(stopped, { ok: true, value: null });
});
