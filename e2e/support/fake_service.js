// Starts the loopback fake of the product's web service (testing/fake_service.py) for a test.
import { spawn } from "node:child_process";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

import { COMMAND_MS, within } from "./limits.js";

const testing = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "testing");

// The demo catalogues and destination hints that `make run` serves too.
export const demoData = join(testing, "demo_data");

// Serves `data` under /static/ on 127.0.0.1:`port`; `stop()` ends it by its PID.
export async function startFakeService({ port, data = demoData }) {
  const child = spawn(
    "/usr/bin/python3",
    [join(testing, "fake_service.py"), "--port", String(port), "--data", data, "--exit-with-parent"],
    { stdio: ["ignore", "pipe", "inherit"] },
  );
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const firstLine = new Promise((resolve, reject) => {
    createInterface({ input: child.stdout }).once("line", resolve);
    exited.then((code) => reject(new Error(`the fake web service ended (${code}); is port ${port} taken?`)));
  });
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill("SIGTERM");
    }
    await within(COMMAND_MS, "fake web service exit", exited).catch(() => {});
  };
  try {
    await within(COMMAND_MS, "fake web service start", firstLine);
  } catch (error) {
    await stop();
    throw error;
  }
  const origin = `http://127.0.0.1:${port}`;
  return {
    origin,
    // Every request the fake has answered, oldest first.
    async requests() {
      const answer = await fetch(`${origin}/__control/requests`, { signal: AbortSignal.timeout(COMMAND_MS) });
      return answer.json();
    },
    stop,
  };
}
