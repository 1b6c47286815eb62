// Stands in for the system browser: a desktop entry in a test home's own XDG folders, registered
// as the default handler of http and https, that appends every address it is given to a file.
// The program's opener asks the system for that default, so no real browser is ever started.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const entryName = "tarnwell-test-opener.desktop";

// Installs the recorder into `home` (made by `makeHome`); returns a reader of what it recorded.
export function installOpenerRecorder(home) {
  const record = join(home, "opened-urls.txt");
  const script = join(home, "record-opened-url");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  chmodSync(script, 0o755);
  const applications = join(home, "data", "applications");
  mkdirSync(applications, { recursive: true });
  writeFileSync(
    join(applications, entryName),
    [
      "[Desktop Entry]",
      "Type=Application",
      "Name=Test opener",
      `Exec=${script} %u`,
      "NoDisplay=true",
      "MimeType=x-scheme-handler/http;x-scheme-handler/https;",
      "",
    ].join("\n"),
  );
  writeFileSync(
    join(home, "config", "mimeapps.list"),
    `[Default Applications]\nx-scheme-handler/http=${entryName}\nx-scheme-handler/https=${entryName}\n`,
  );
  return () => (existsSync(record) ? readFileSync(record, "utf8").split("\n").filter(Boolean) : []);
}
