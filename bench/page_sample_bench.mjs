// The live ping test's main-thread time per new sample in the real web view, with the chart full
// (30 samples) and, for comparison, nearly empty. Prints figures; never pass/fail.
//   bench/run_page_benchmarks runs it (under Xvfb, in a network namespace of its own).
import { makeHome, startSession } from "../e2e/support/driver.js";
import { startFleet, startRouteService, startWebService } from "../e2e/support/services.js";

const server = { rid: 1, location: "Loopback UDP", ip: "127.0.30.1", port: 10007, protocol: "UDP", is_private: 0 };
const catalogue = JSON.stringify({ items: [{ iid: 77, name: "Bench", icon_uri: "", destinations: [server] }] });
const measured = 10;

// In the page: a message loop that notes every stretch in which the page's thread was busy, and a
// mutation observer that notes when a new sample changed the DOM. A sample's time is the busy
// time from the task that changed the DOM to 100 ms later (the update, its effects and the
// rendering); the same span 1 s later, with nothing to do, is the idle cost it is compared with.
const watch = `
  const [skip, count, done] = arguments;
  const busy = [];
  const changes = [];
  let last = performance.now();
  let finished = false;
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    const now = performance.now();
    // The page clock ticks in whole milliseconds: a stretch counts from 2 ms.
    if (now - last >= 2) busy.push([last, now]);
    last = now;
    if (!finished) channel.port2.postMessage(0);
  };
  channel.port2.postMessage(0);
  const busyIn = (from, to) =>
    busy.reduce((sum, [a, b]) => sum + Math.max(0, Math.min(b, to) - Math.max(a, from)), 0);
  new MutationObserver(() => {
    const now = performance.now();
    if (changes.length && now - changes.at(-1) < 1000) return;
    changes.push(now);
    if (changes.length < skip + count + 1) return;
    setTimeout(() => {
      finished = true;
      const measured = changes.slice(skip + 1, skip + 1 + count);
      done(measured.map((at) => {
        const start = busy.find(([a, b]) => a <= at && at <= b)?.[0] ?? at;
        return { update: busyIn(start, at + 100), idle: busyIn(at + 1000, at + 1000 + (at + 100 - start)) };
      }));
    }, 1200);
  }).observe(document.body, { subtree: true, childList: true, characterData: true });`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const service = await startWebService({ "items_en.json": catalogue });
const routes = await startRouteService({});
const fleet = await startFleet(["udp:127.0.30.1"]);
const session = await startSession({ home: makeHome() });
try {
  const { driver } = session;
  await driver.manage().setTimeouts({ script: 120_000 });
  for (const [label, skip] of [["chart nearly empty (samples 2-11)", 0], ["chart full (30 samples)", 30]]) {
    await driver.get("tarnwell://localhost/destination/77/ping/1");
    await driver.wait(() => driver.executeScript("return Boolean(window.__TARNWELL_INTERNALS__) && document.readyState === 'complete'"), 15_000);
    const samples = await driver.executeAsyncScript(watch, skip, measured);
    const update = samples.map((sample) => sample.update);
    const idle = samples.map((sample) => sample.idle);
    console.log(
      `${label}: busy per new sample median ${median(update).toFixed(1)} ms (max ${Math.max(...update).toFixed(1)}),` +
        ` idle span median ${median(idle).toFixed(1)} ms, over ${samples.length} samples`,
    );
  }
} finally {
  await session.close();
  await fleet.stop();
  await routes.stop();
  await service.stop();
}
