// The program must survive long use: many reloads while the page reads one large value through
// the bridge again and again, navigations of every kind, and a stretch of large report answers.
// Any death of the program or of a process it started fails the run. scripts/soak runs the long
// form; the sizes come from the environment.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startSession } from "../support/driver.js";
import { PAGE_READY_MS } from "../support/limits.js";
import { waitForPage } from "../support/page.js";
import { deadProcesses, processTree } from "../support/processes.js";
import { demoFiles, startFleet, startWebService } from "../support/services.js";
import {
  manyNodes,
  navigate,
  readLargeValueAcrossReloads,
  readReports,
  storeLargeValue,
  waitForResults,
} from "../support/soak.js";

const size = (name, short) => Number(process.env[name] ?? short);
const reloads = size("TARNWELL_SOAK_RELOADS", 25);
const reads = size("TARNWELL_SOAK_READS", 40);
const navigations = size("TARNWELL_SOAK_NAVIGATIONS", 60);
const reportCalls = size("TARNWELL_SOAK_REPORTS", 30);
const nodes = 10_000;
const nodeAddress = "127.79.0.1";
// The run as a whole; each WebDriver call has its own bound besides.
const SOAK_MS = size("TARNWELL_SOAK_MS", 900_000);

const log = (line) => process.stderr.write(`soak: ${line}\n`);

let fleet;
let service;
let session;
let processes;
before(async () => {
  fleet = await startFleet([`udp:${nodeAddress}`]);
  service = await startWebService({ ...demoFiles(), "staticnodes.json": manyNodes(nodes, nodeAddress) });
  session = await startSession();
  await waitForPage(session.driver);
  processes = processTree(session.programPid());
  log(`watching ${processes.map(({ pid, name }) => `${name}[${pid}]`).join(" ")}`);
});
after(async () => {
  await session?.close();
  await service?.stop();
  await fleet?.stop();
});

function assertAllAlive(when) {
  const dead = deadProcesses(processes);
  assert.deepEqual(dead.map(({ name, pid }) => `${name}[${pid}]`), [], `processes died ${when}`);
}

test("reloads, navigations and large answers kill no process", { timeout: SOAK_MS }, async () => {
  const { driver } = session;
  assert.ok(processes.length >= 2, "the program and its web process are watched");

  await storeLargeValue(driver);
  await readLargeValueAcrossReloads(driver, { reloads, reads }, log);
  assertAllAlive("while reading a large value across reloads");

  await navigate(driver, navigations, log);
  assertAllAlive("during navigations");

  await waitForResults(driver, nodes, PAGE_READY_MS * 4);
  await readReports(driver, { calls: reportCalls, nodes });
  assertAllAlive("while reading large reports");
  log(`${reloads} reloads with ${reads} reads each, ${navigations} navigations, ${reportCalls} reports`);
});
