// Starts WebKitWebDriver on a free loopback port and opens WebDriver sessions on the real
// program, each with XDG directories of its own.
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Builder } from "selenium-webdriver";

import { COMMAND_MS, DRIVER_START_MS, SESSION_START_MS, within } from "./limits.js";

const program = process.env.TARNWELL_PROGRAM;
const driverBinary = process.env.WEBKIT_WEBDRIVER ?? "WebKitWebDriver";

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForDriver(url, deadline) {
  while (Date.now() < deadline) {
    try {
      const answer = await fetch(`${url}/status`, { signal: AbortSignal.timeout(1000) });
      if (answer.ok) {
        return;
      }
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`WebKitWebDriver did not start within ${DRIVER_START_MS} ms`);
}

// The processes the driver started: the program of its session.
function childrenOf(pid) {
  try {
    return readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").split(" ").filter(Boolean);
  } catch {
    return [];
  }
}

async function waitForExit(pids, deadline) {
  while (pids.some((pid) => existsSync(`/proc/${pid}`)) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The version the build gave the program (project() in the top CMakeLists.txt), for the tests of
// where the program reports it.
export function programVersion() {
  const version = process.env.TARNWELL_VERSION;
  if (!version) {
    throw new Error("TARNWELL_VERSION must name the version of the program to test");
  }
  return version;
}

// A home folder with the XDG folders the program uses; the caller removes it.
export function makeHome() {
  const home = mkdtempSync(join(tmpdir(), "tarnwell-e2e-"));
  for (const folder of ["data", "config", "cache"]) {
    mkdirSync(join(home, folder));
  }
  return home;
}

// One driver process and one program session; `close()` ends both and removes the folders.
// With `home`, the session runs in that folder (made by `makeHome`) and leaves it in place, so a
// later session can start the program again on the same files.
export async function startSession({ home: givenHome } = {}) {
  if (!program) {
    throw new Error("TARNWELL_PROGRAM must name the program to test");
  }
  const home = givenHome ?? makeHome();
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, "data"),
    XDG_CONFIG_HOME: join(home, "config"),
    XDG_CACHE_HOME: join(home, "cache"),
    // The sandboxed web process may not write there; keep its shader cache off.
    MESA_SHADER_CACHE_DISABLE: "true",
    NO_AT_BRIDGE: "1",
  };
  const port = await freePort();
  const driverProcess = spawn(driverBinary, [`--port=${port}`, "--host=127.0.0.1"], {
    env,
    stdio: ["ignore", "pipe", "pipe"],
  });
  // What the program writes reaches us through its driver; its error lines are passed on.
  let output = "";
  let errors = "";
  driverProcess.stdout.setEncoding("utf8");
  driverProcess.stdout.on("data", (text) => {
    output += text;
  });
  driverProcess.stderr.setEncoding("utf8");
  driverProcess.stderr.on("data", (text) => {
    errors += text;
    process.stderr.write(text);
  });
  const url = `http://127.0.0.1:${port}`;
  const exited = new Promise((resolve) => driverProcess.once("exit", resolve));
  // The driver ends the program it started; its folders go only once both are gone.
  const stopDriver = async () => {
    const programs = childrenOf(driverProcess.pid);
    if (driverProcess.exitCode === null && driverProcess.signalCode === null) {
      driverProcess.kill("SIGTERM");
    }
    await within(COMMAND_MS, "WebKitWebDriver exit", exited).catch(() => {});
    await waitForExit(programs, Date.now() + COMMAND_MS);
    // A driver whose session ended on a crash of its page leaves the program running.
    for (const pid of programs.filter((id) => existsSync(`/proc/${id}`))) {
      process.kill(Number(pid), "SIGKILL");
    }
    await waitForExit(programs, Date.now() + COMMAND_MS);
  };
  const removeHome = () => {
    if (!givenHome) {
      rmSync(home, { recursive: true, force: true });
    }
  };
  let driver;
  try {
    await waitForDriver(url, Date.now() + DRIVER_START_MS);
    driver = await within(
      SESSION_START_MS,
      "POST /session",
      new Builder()
        .usingServer(url)
        .withCapabilities({
          browserName: "tarnwell",
          "webkitgtk:browserOptions": { binary: program, args: ["--automation"] },
        })
        .build(),
    );
    await driver.manage().setTimeouts({ script: COMMAND_MS, pageLoad: COMMAND_MS, implicit: 0 });
  } catch (error) {
    await stopDriver();
    removeHome();
    throw error;
  }
  return {
    driver,
    home,
    output: () => output,
    errors: () => errors,
    // The program the driver started for this session.
    programPid: () => childrenOf(driverProcess.pid)[0],
    async close() {
      try {
        await within(COMMAND_MS, "DELETE /session", driver.quit());
      } finally {
        await stopDriver();
        removeHome();
      }
    },
  };
}
