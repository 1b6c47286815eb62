// The app's own commands through the page bridge: the setting, the report object, direct pings.
import assert from "node:assert/strict";
import { createSocket } from "node:dgram";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { makeHome, programVersion, startSession } from "../support/driver.js";
import { TEST_MS } from "../support/limits.js";
import { invoke, waitForPage } from "../support/page.js";

const settingsFile = (home) => join(home, "config", "com.orvanta.tarnwell", "settings.json");

let home;
let session;
before(async () => {
  home = makeHome();
  mkdirSync(join(home, "config", "com.orvanta.tarnwell"));
  writeFileSync(settingsFile(home), '{"zeta": [true], "concurrent_pings": 3}');
  session = await startSession({ home });
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  rmSync(home, { recursive: true, force: true });
});

test("the setting is read, written to settings.json and kept across a restart", { timeout: TEST_MS }, async () => {
  assert.deepEqual(await invoke(session.driver, "get_concurrent_pings"), { ok: true, value: 3 });
  assert.deepEqual(await invoke(session.driver, "set_concurrent_pings", { pings: 12, extra: "x" }), {
    ok: true,
    value: null,
  });
  assert.deepEqual(await invoke(session.driver, "get_concurrent_pings"), { ok: true, value: 12 });
  assert.equal(readFileSync(settingsFile(home), "utf8"), '{\n  "concurrent_pings": 12,\n  "zeta": [\n    true\n  ]\n}');

  await session.close();
  session = await startSession({ home });
  await waitForPage(session.driver);
  assert.deepEqual(await invoke(session.driver, "get_concurrent_pings"), { ok: true, value: 12 });
});

test("values that are not unsigned integers are refused and change nothing", { timeout: TEST_MS }, async () => {
  const prefix = "invalid args `pings` for command `set_concurrent_pings`: ";
  const before = readFileSync(settingsFile(home), "utf8");
  for (const [args, reason] of [
    [{}, "command set_concurrent_pings missing required key pings"],
    [{ pings: -1 }, "invalid value: integer `-1`, expected u64"],
    [{ pings: 5.5 }, "invalid type: floating point `5.5`, expected u64"],
    [{ pings: "5" }, 'invalid type: string "5", expected u64'],
    [{ pings: true }, "invalid type: boolean `true`, expected u64"],
    [{ pings: null }, "invalid type: null, expected u64"],
  ]) {
    assert.deepEqual(await invoke(session.driver, "set_concurrent_pings", args), {
      ok: false,
      error: prefix + reason,
    });
  }
  assert.equal(readFileSync(settingsFile(home), "utf8"), before);
  assert.deepEqual(await invoke(session.driver, "get_concurrent_ping"), {
    ok: false,
    error: "Command get_concurrent_ping not found",
  });
});

test("the report object holds its seven members in key order", { timeout: TEST_MS }, async () => {
  // Read as the page reads it: WebDriver's own transfer of objects does not keep key order.
  const text = await session.driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    window.__TARNWELL_INTERNALS__.invoke("get_report_diagnostics").then(
      (value) => done(JSON.stringify(value)), (error) => done(String(error)));`);
  const report = JSON.parse(text);
  assert.deepEqual(Object.keys(report), [
    "architecture",
    "concurrent_pings",
    "node_pings",
    "os",
    "relay_measurement",
    "runtime",
    "version",
  ]);
  assert.equal(report.version, programVersion());
  assert.equal(report.architecture, "x86_64");
  assert.equal(report.os, "linux");
  assert.deepEqual(Object.keys(report.runtime), ["collected_at_unix_ms", "started_at_unix_ms", "uptime_ms"]);
  assert.equal(report.relay_measurement.method.port, 10007);
});

async function udpResponder() {
  const socket = createSocket("udp4");
  socket.on("message", (message, peer) => socket.send("pong", peer.port, peer.address));
  await new Promise((resolve) => socket.bind(0, "127.0.0.1", resolve));
  return { port: socket.address().port, close: () => new Promise((resolve) => socket.close(resolve)) };
}

async function tcpListener() {
  const server = createServer((connection) => connection.destroy());
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { port: server.address().port, close: () => new Promise((resolve) => server.close(resolve)) };
}

test("direct_ping measures UDP and TCP responders and answers failures", { timeout: TEST_MS }, async () => {
  const udp = await udpResponder();
  const tcp = await tcpListener();
  try {
    for (const [protocol, port] of [["UDP", udp.port], ["TCP", tcp.port]]) {
      const answer = await invoke(session.driver, "direct_ping", { ip: "127.0.0.1", port, protocol });
      assert.equal(answer.ok, true);
      assert.equal(answer.value.error, null);
      assert.ok(answer.value.rtt >= 0 && answer.value.rtt < 1000, `${protocol} rtt ${answer.value.rtt}`);
    }
    const failures = [
      [{ ip: "localhost", port: tcp.port, protocol: "TCP" }, { ok: true, value: { rtt: 1000, error: "invalid socket address syntax" } }],
      [{ ip: "[::1]", port: 0, protocol: "ICMP" }, { ok: true, value: { rtt: 1000, error: "invalid IP address syntax" } }],
      [{ ip: "127.0.0.1", port: tcp.port, protocol: "udp" }, { ok: false, error: "Unsupported protocol" }],
      [
        { ip: "127.0.0.1", port: 70000, protocol: "TCP" },
        { ok: false, error: "invalid args `port` for command `direct_ping`: invalid value: integer `70000`, expected u16" },
      ],
    ];
    for (const [args, expected] of failures) {
      assert.deepEqual(await invoke(session.driver, "direct_ping", args), expected, JSON.stringify(args));
    }
  } finally {
    await udp.close();
    await tcp.close();
  }
});
