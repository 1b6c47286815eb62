// The live ping test's first sample beside the later ones, each in a fresh program: the first
// test after start-up, against the loopback echo peer. Prints figures; never pass/fail.
//   bench/run_first_sample_bench runs it (under Xvfb, in a network namespace of its own).
import { startSession } from "../e2e/support/driver.js";
import { startRouteService, startWebService } from "../e2e/support/services.js";

const [runs, samplesPerRun, protocols] = [
  Number(process.argv[2] ?? 5),
  Number(process.argv[3] ?? 8),
  (process.argv[4] ?? "UDP,TCP").split(","),
];
const destinations = protocols.map((protocol, index) => ({
  rid: index + 1,
  location: `Loopback ${protocol}`,
  ip: `127.0.40.${index + 1}`,
  port: 10007,
  protocol,
  is_private: 0,
}));
const catalogue = JSON.stringify({ items: [{ iid: 77, name: "Bench", icon_uri: "", destinations }] });

// The samples of the test on show, exactly as the page holds them: its "Report a problem" link
// carries them in its router state, which the click leaves in the history entry.
const readSamples = `
  const [wanted, done] = arguments;
  const link = () => [...document.querySelectorAll("main a")].find((a) => a.getAttribute("href") === "/report-problem");
  const started = performance.now();
  const timer = setInterval(() => {
    const tile = document.body.innerText.match(/(\\d+) measurements/);
    if ((tile && Number(tile[1]) >= wanted) || performance.now() - started > 60000) {
      clearInterval(timer);
      link()?.click();
      setTimeout(() => done(history.state?.usr?.measurements?.samples ?? null), 200);
    }
  }, 100);`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (ms) => `${ms.toFixed(3)} ms`;

const service = await startWebService({ "items_en.json": catalogue });
const routes = await startRouteService({});
const firsts = Object.fromEntries(protocols.map((p) => [p, []]));
const laters = Object.fromEntries(protocols.map((p) => [p, []]));
try {
  for (let run = 1; run <= runs; run += 1) {
    for (const destination of destinations) {
      const session = await startSession();
      try {
        const { driver } = session;
        await driver.manage().setTimeouts({ script: 90_000 });
        await driver.get(`tarnwell://localhost/destination/77/ping/${destination.rid}`);
        await driver.wait(
          () =>
            driver
              .executeScript("return location.pathname.includes('/ping/') && document.readyState === 'complete';")
              .catch(() => false),
          30_000,
          "the ping test did not open",
        );
        const samples = await driver.executeAsyncScript(readSamples, samplesPerRun);
        if (!samples || samples.length < 2 || samples.some((sample) => sample.hasError)) {
          console.log(`run ${run} ${destination.protocol}: no usable samples: ${JSON.stringify(samples)}`);
          continue;
        }
        const [first, ...later] = samples.map((sample) => sample.rtt);
        firsts[destination.protocol].push(first);
        laters[destination.protocol].push(median(later));
        console.log(
          `run ${run} ${destination.protocol}: first ${format(first)}, later median ${format(median(later))}` +
            ` (${later.length} samples: ${later.map((rtt) => rtt.toFixed(3)).join(" ")})`,
        );
      } finally {
        await session.close();
      }
    }
  }
  for (const protocol of protocols) {
    if (firsts[protocol].length) {
      console.log(
        `${protocol} over ${firsts[protocol].length} fresh programs: first sample median ${format(median(firsts[protocol]))}` +
          ` (max ${format(Math.max(...firsts[protocol]))}), later samples median ${format(median(laters[protocol]))}`,
      );
    }
  }
} finally {
  await routes.stop();
  await service.stop();
}
