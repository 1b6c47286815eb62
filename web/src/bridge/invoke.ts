import { shellInternals, type CommandArgs } from './internals';

/**
 * Runs a command of the native core or of a shell plug-in ("plugin:NAME|CMD"). Resolves with its
 * JSON result; rejects with what the command failed with (a text for the native commands).
 */
export function invoke<Result>(cmd: string, args: CommandArgs = {}): Promise<Result> {
  return shellInternals().invoke(cmd, args) as Promise<Result>;
}
