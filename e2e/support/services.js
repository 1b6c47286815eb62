// The loopback stand-ins of the program's services (testing/): the product's web service and the
// route-calculation service and the report service on the ports the program is built for, and
// relay nodes on port 10007.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

import { COMMAND_MS, within } from "./limits.js";

const testing = fileURLToPath(new URL("../../testing/", import.meta.url));
const python = "/usr/bin/python3";
// The default build points the program at these addresses.
export const API_PORT = 47801;
export const ROUTE_PORT = 47802;
export const REPORT_PORT = 47803;

function startFake(script, args) {
  const child = spawn(python, [join(testing, script), "--exit-with-parent", ...args], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const ready = new Promise((resolve, reject) => {
    child.once("error", reject);
    child.once("exit", (code) => reject(new Error(`${script} ended with ${code}`)));
    child.stdout.setEncoding("utf8");
    child.stdout.once("data", resolve);
  });
  return within(COMMAND_MS, `${script} start`, ready).then(() => ({
    async stop() {
      if (child.exitCode === null && child.signalCode === null) {
        const exited = new Promise((resolve) => child.once("exit", resolve));
        child.kill("SIGTERM");
        await within(COMMAND_MS, `${script} exit`, exited);
      }
    },
  }));
}

// The demo catalogues and destination hints that `make run` serves too, as {name: text}.
export function demoFiles() {
  const demoData = join(testing, "demo_data");
  return Object.fromEntries(readdirSync(demoData).map((name) => [name, readFileSync(join(demoData, name), "utf8")]));
}

// A fake's control interface: GET without a body, POST of JSON with one.
function controlOf(origin) {
  return async (path, body) => {
    const answer = await fetch(`${origin}/__control/${path}`, {
      method: body === undefined ? "GET" : "POST",
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(COMMAND_MS),
    });
    return answer.json();
  };
}

// The product's web service, serving `files` ({name: text}) under /static/.
export async function startWebService(files = {}) {
  const data = mkdtempSync(join(tmpdir(), "tarnwell-e2e-data-"));
  for (const [name, text] of Object.entries(files)) {
    writeFileSync(join(data, name), text);
  }
  const fake = await startFake("fake_service.py", ["--port", String(API_PORT), "--data", data]);
  const control = controlOf(`http://127.0.0.1:${API_PORT}`);
  return {
    // Serves `body` as /static/<name> from now on, with an entity tag derived from it.
    file: (name, body) => control("file", { name, body }),
    fault: (fault) => control("fault", fault),
    requests: () => control("requests"),
    uploads: () => control("uploads"),
    async stop() {
      await fake.stop();
      rmSync(data, { recursive: true, force: true });
    },
  };
}

// The route-calculation service, with `routes` ({"<iid>/<rid>": [route, …]}) to answer with.
export async function startRouteService(routes = {}) {
  const data = mkdtempSync(join(tmpdir(), "tarnwell-e2e-routes-"));
  const file = join(data, "routes.json");
  writeFileSync(file, JSON.stringify(routes));
  const fake = await startFake("fake_route_service.py", ["--port", String(ROUTE_PORT), "--routes", file]);
  const control = controlOf(`http://127.0.0.1:${ROUTE_PORT}`);
  return {
    // The next answers: {json} | {body, content_type?}, with http_status?; {silent}; times?.
    reply: (reply) => control("reply", reply),
    requests: () => control("requests"),
    async stop() {
      await fake.stop();
      rmSync(data, { recursive: true, force: true });
    },
  };
}

// The report service: valid receipts unless `reply` switches the next answers.
export async function startReportService() {
  const fake = await startFake("fake_report_service.py", ["--port", String(REPORT_PORT)]);
  const control = controlOf(`http://127.0.0.1:${REPORT_PORT}`);
  return {
    reply: (reply) => control("reply", reply),
    requests: () => control("requests"),
    stop: () => fake.stop(),
  };
}

// Relay nodes: "udp:127.x.y.z", "tcp:…", "silent:…".
export function startFleet(nodes) {
  return startFake("fake_fleet.py", nodes);
}

// A node list document listing these nodes.
export function nodeList(nodes) {
  return JSON.stringify({
    orvrttd_pktloss_rate_min: 0,
    staticnodes: nodes.map(({ ip, sid }) => ({
      hostname: `relay-${sid}`,
      ip,
      location: "Loopback",
      orvmeshd_pktloss_hiccup: 0,
      orvmeshd_pktloss_rate: 0,
      orvrttd_pktloss_rate: 0,
      sid,
    })),
    status: 200,
  });
}
