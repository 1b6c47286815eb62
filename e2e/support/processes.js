// The processes of a running program: the program itself and everything it started (the web
// and network processes, their sandbox), each known by its id and start time so that a reused id
// is never taken for the same process.
import { readFileSync, readdirSync } from "node:fs";

function stat(pid) {
  try {
    const text = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The command name is in parentheses and may itself hold blanks and parentheses.
    const close = text.lastIndexOf(")");
    const name = text.slice(text.indexOf("(") + 1, close);
    const fields = text.slice(close + 2).split(" ");
    return { pid, name, state: fields[0], started: fields[19] };
  } catch {
    return null;
  }
}

function children(pid) {
  try {
    return readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      readFileSync(`/proc/${pid}/task/${task}/children`, "utf8").split(" ").filter(Boolean),
    );
  } catch {
    return [];
  }
}

// `pid` and all its descendants as they are now.
export function processTree(pid) {
  const tree = [];
  const pending = [String(pid)];
  while (pending.length > 0) {
    const next = pending.shift();
    const found = stat(next);
    if (found) {
      tree.push(found);
      pending.push(...children(next));
    }
  }
  return tree;
}

// The processes of `tree` that are gone or have died (a zombie waits only for its parent).
export function deadProcesses(tree) {
  return tree.filter(({ pid, started }) => {
    const now = stat(pid);
    return now === null || now.started !== started || now.state === "Z" || now.state === "X";
  });
}
