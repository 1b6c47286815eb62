import type { EventMessage, ShellInternals } from '../bridge/internals';

export type CommandHandler = (args: Record<string, unknown>) => unknown;

export interface ShellCall {
  readonly cmd: string;
  readonly args: Record<string, unknown>;
}

/** A stand-in for the shell's page bridge: commands by name, callbacks and event listeners. */
export interface FakeShell {
  /** Every command the page sent, and "unregisterCallback" when the page dropped a callback. */
  readonly calls: ShellCall[];
  handle(cmd: string, handler: CommandHandler): void;
  callsOf(cmd: string): Record<string, unknown>[];
  /** Delivers an event to every listener of it, as the shell does. */
  emit(event: string, payload: unknown): void;
  listenerCount(event: string): number;
}

/**
 * Installs a fake `window.__TARNWELL_INTERNALS__`. Arguments cross it as JSON, as they cross the
 * real bridge, so a value that does not survive JSON shows up in the test. A command without a
 * handler fails with the shell's text for unknown commands.
 */
export function installFakeShell(): FakeShell {
  const handlers = new Map<string, CommandHandler>();
  const callbacks = new Map<number, (message: EventMessage) => void>();
  const listeners = new Map<number, { event: string; handler: number }>();
  const calls: ShellCall[] = [];
  let nextCallback = 1;
  let nextListener = 1;

  handlers.set('plugin:event|listen', (args) => {
    const id = nextListener++;
    listeners.set(id, { event: String(args.event), handler: Number(args.handler) });
    return id;
  });
  handlers.set('plugin:event|unlisten', (args) => {
    listeners.delete(Number(args.eventId));
    return null;
  });

  const internals: ShellInternals = {
    async invoke(cmd, args = {}) {
      const sent = JSON.parse(JSON.stringify(args)) as Record<string, unknown>;
      calls.push({ cmd, args: sent });
      const handler = handlers.get(cmd);
      // The shell rejects with plain texts, never with error objects.
      // eslint-disable-next-line @typescript-eslint/only-throw-error
      if (!handler) throw `Command ${cmd} not found`;
      const result = await handler(sent);
      return result === undefined ? null : (JSON.parse(JSON.stringify(result)) as unknown);
    },
    transformCallback(fn) {
      const id = nextCallback++;
      callbacks.set(id, fn);
      return id;
    },
    unregisterCallback(id) {
      calls.push({ cmd: 'unregisterCallback', args: { id } });
      callbacks.delete(id);
    },
  };
  window.__TARNWELL_INTERNALS__ = internals;

  return {
    calls,
    handle(cmd, handler) {
      handlers.set(cmd, handler);
    },
    callsOf(cmd) {
      return calls.filter((call) => call.cmd === cmd).map((call) => call.args);
    },
    emit(event, payload) {
      for (const [id, listener] of listeners) {
        if (listener.event === event) callbacks.get(listener.handler)?.({ event, id, payload });
      }
    },
    listenerCount(event) {
      return [...listeners.values()].filter((listener) => listener.event === event).length;
    },
  };
}

export function removeFakeShell(): void {
  delete window.__TARNWELL_INTERNALS__;
}
