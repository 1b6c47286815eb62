/** A value that survives the trip through JSON. */
export type JsonValue =
  | null
  | boolean
  | number
  | string
  | readonly JsonValue[]
  | { readonly [key: string]: JsonValue | undefined };

/** Arguments of a command: one JSON object. */
export type CommandArgs = Readonly<Record<string, JsonValue | undefined>>;

/** What the shell hands a registered callback for every event sent to it. */
export interface EventMessage<Payload = unknown> {
  readonly event: string;
  readonly id: number;
  readonly payload: Payload;
}

/** The object the shell injects into the page before the page's script runs. */
export interface ShellInternals {
  invoke(cmd: string, args?: CommandArgs): Promise<unknown>;
  transformCallback(fn: (message: EventMessage) => void, once?: boolean): number;
  /** Present in shells that can forget a callback; the page calls it when it has one. */
  unregisterCallback?(id: number): void;
}

declare global {
  interface Window {
    __TARNWELL_INTERNALS__?: ShellInternals;
  }
}

/** The shell's bridge object. Only the modules of this folder use it. */
export function shellInternals(): ShellInternals {
  const internals = window.__TARNWELL_INTERNALS__;
  if (!internals) throw new Error('The page bridge of the shell is missing');
  return internals;
}
