// The native process as the page sees it, with a relay round of many loopback nodes: the main
// thread's CPU for the progress events of a round, get_report_diagnostics with every node's
// result while a round runs (its latency, and how long a main-thread command waits meanwhile),
// the main thread's CPU per report call, and the process's wake-ups while idle between cycles.
// Run through bench/run_ui_benchmarks, which provides the network namespace, the display and
// the echo peer on the relay port.
//   node bench/ui_bench.mjs NODES
import { readFileSync, readdirSync, readlinkSync, realpathSync } from "node:fs";

import { startSession } from "../e2e/support/driver.js";
import { waitForPage } from "../e2e/support/page.js";
import { nodeList, startWebService } from "../e2e/support/services.js";

const nodeCount = Number(process.argv[2] ?? 10000);
const idleSeconds = Number(process.env.IDLE_SECONDS ?? 60);
const program = realpathSync(process.env.TARNWELL_PROGRAM);

// 127.x.y.z addresses, all answered by the one echo peer on the relay port.
const nodes = Array.from({ length: nodeCount }, (_, i) => ({
  ip: `127.${1 + Math.floor(i / (254 * 256))}.${Math.floor(i / 254) % 256}.${1 + (i % 254)}`,
  sid: i + 1,
}));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, ms, check) {
  const deadline = Date.now() + ms;
  let shown = Date.now();
  for (;;) {
    if (Date.now() - shown > 30_000) {
      console.error(`  still waiting for ${what}`);
      shown = Date.now();
    }
    const value = await check();
    if (value) {
      return value;
    }
    if (Date.now() > deadline) {
      throw new Error(`${what} did not happen within ${ms} ms`);
    }
    await sleep(100);
  }
}

function programPid() {
  for (const entry of readdirSync("/proc")) {
    try {
      if (/^\d+$/.test(entry) && readlinkSync(`/proc/${entry}/exe`) === program) {
        return Number(entry);
      }
    } catch {
      // gone, or not ours to read
    }
  }
  throw new Error(`no running ${program}`);
}

// Nanoseconds the thread has run (the scheduler's own account, not clock ticks).
const cpuNs = (pid, tid = pid) =>
  Number(readFileSync(`/proc/${pid}/task/${tid}/schedstat`, "utf8").split(" ")[0]);

// The same for every thread of the process alive now.
const processCpuNs = (pid) =>
  readdirSync(`/proc/${pid}/task`).reduce((sum, tid) => {
    try {
      return sum + cpuNs(pid, tid);
    } catch {
      return sum;
    }
  }, 0);

function switchesByThread(pid) {
  const counts = new Map();
  for (const tid of readdirSync(`/proc/${pid}/task`)) {
    try {
      const status = readFileSync(`/proc/${pid}/task/${tid}/status`, "utf8");
      const field = (name) => Number(status.match(new RegExp(`^${name}:\\s+(\\d+)`, "m"))[1]);
      const name = Number(tid) === pid ? "main" : status.match(/^Name:\s+(.*)$/m)[1];
      counts.set(tid, { name, switches: field("voluntary_ctxt_switches") + field("nonvoluntary_ctxt_switches") });
    } catch {
      // the thread ended
    }
  }
  return counts;
}

// The page counts the events it receives and keeps the time of the last one.
function listen(driver) {
  return driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    const bridge = window.__TARNWELL_INTERNALS__;
    window.__bench = { progress: 0, round: 0, complete: false };
    const listen = (event, handle) => bridge.invoke("plugin:event|listen", {
      event, target: { kind: "Any" }, handler: bridge.transformCallback(handle) });
    Promise.all([
      listen("ping-progress", (m) => { window.__bench.progress++; window.__bench.round = m.payload.round; }),
      listen("ping-complete", () => { window.__bench.complete = true; }),
    ]).then(() => done(true), (e) => done(String(e)));`);
}

const state = (driver) => driver.executeScript("return window.__bench;");

// Loops in the page until `stop` is set: get_report_diagnostics one call after another and, with
// `probe`, get_concurrent_pings (answered on the main thread at once) beside it as the main
// thread's responsiveness.
function startCallLoops(driver, probe) {
  return driver.executeScript(`
    const bridge = window.__TARNWELL_INTERNALS__;
    const stats = { report: [], probe: [], size: 0, stop: false, running: arguments[0] ? 2 : 1 };
    window.__calls = stats;
    const loop = async (cmd, into) => {
      while (!stats.stop) {
        const start = performance.now();
        const value = await bridge.invoke(cmd, {});
        into.push(performance.now() - start);
        if (cmd === "get_report_diagnostics") stats.size = value.node_pings.length;
      }
      stats.running--;
    };
    loop("get_report_diagnostics", stats.report);
    if (arguments[0]) loop("get_concurrent_pings", stats.probe);
    return true;`, probe);
}

async function stopCallLoops(driver) {
  await driver.executeScript("window.__calls.stop = true;");
  await until("the call loops to end", 30_000, () => driver.executeScript("return window.__calls.running === 0;"));
  return driver.executeScript("const { report, probe, size } = window.__calls; return { report, probe, size };");
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? NaN;
  return `n=${sorted.length} p50=${at(0.5).toFixed(2)} p99=${at(0.99).toFixed(2)} max=${(sorted.at(-1) ?? NaN).toFixed(2)} ms`;
}

const ms = (ns) => (ns / 1e6).toFixed(1);

async function session(service) {
  // The first cycle starts with the program: its node list waits until the page listens.
  await service.fault({ path: "/static/staticnodes.json", times: 1, delay_ms: 20_000 });
  const open = await startSession();
  await waitForPage(open.driver);
  const listening = await listen(open.driver);
  if (listening !== true) {
    throw new Error(`listening failed: ${listening}`);
  }
  return { ...open, pid: programPid() };
}

async function progressEventsAndIdle(service) {
  const { driver, pid, close } = await session(service);
  try {
    await until("the first progress event", 30_000, async () => (await state(driver)).progress > 0);
    const mainStart = cpuNs(pid);
    const processStart = processCpuNs(pid);
    const started = Date.now();
    await until("ping-complete", 600_000, async () => {
      const seen = await state(driver);
      if (!seen.complete && Date.now() - started > 30_000 && seen.progress % 7 === 0) {
        console.error(`  progress events seen: ${seen.progress}, round ${seen.round}`);
      }
      return seen.complete;
    });
    const wall = Date.now() - started;
    const mainCpu = cpuNs(pid) - mainStart;
    const processCpu = processCpuNs(pid) - processStart;
    const { progress } = await state(driver);
    console.log(`cycle of ${nodeCount} nodes x 3 rounds: ${progress} progress events in the page, ${wall} ms`);
    console.log(`  main thread CPU ${ms(mainCpu)} ms (${ms(mainCpu / 3)} ms per round); whole process CPU ${ms(processCpu)} ms`);

    // Idle between cycles: the next one is an hour away.
    await sleep(5000);
    const before = switchesByThread(pid);
    await sleep(idleSeconds * 1000);
    const after = switchesByThread(pid);
    let total = 0;
    const byName = new Map();
    for (const [tid, { name, switches }] of after) {
      const woke = switches - (before.get(tid)?.switches ?? 0);
      total += woke;
      byName.set(name, (byName.get(name) ?? 0) + woke);
    }
    const busy = [...byName].filter(([, n]) => n > 0).map(([name, n]) => `${name}:${n}`).join(" ");
    console.log(`idle ${idleSeconds} s after the cycle: ${total} wake-ups (${after.size} threads) ${busy}`);
  } finally {
    await close();
  }
}

async function reportsDuringARound(service) {
  const { driver, pid, close } = await session(service);
  try {
    // From round 2 on, the report holds every node's result.
    await until("round 2", 600_000, async () => (await state(driver)).round >= 2);
    const roundStart = cpuNs(pid);
    await startCallLoops(driver, true);
    await until("ping-complete", 600_000, async () => (await state(driver)).complete);
    const during = await stopCallLoops(driver);
    const roundCpu = cpuNs(pid) - roundStart;
    console.log(`during rounds 2-3, report of ${during.size} results: latency ${summary(during.report)}`);
    console.log(`  get_concurrent_pings meanwhile: ${summary(during.probe)}`);
    console.log(`  main thread CPU meanwhile ${ms(roundCpu)} ms, progress events included`);

    // No round now: what one report costs the main thread.
    await sleep(2000);
    const mainStart = cpuNs(pid);
    await startCallLoops(driver, false);
    await sleep(10_000);
    const idle = await stopCallLoops(driver);
    const perCall = (cpuNs(pid) - mainStart) / idle.report.length;
    console.log(`between cycles, report alone: latency ${summary(idle.report)}`);
    console.log(`  main thread CPU per report ${ms(perCall)} ms`);
  } finally {
    await close();
  }
}

const service = await startWebService({ "staticnodes.json": nodeList(nodes) });
try {
  await progressEventsAndIdle(service);
  await reportsDuringARound(service);
} finally {
  await service.stop();
}
