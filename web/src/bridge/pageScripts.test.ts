import { afterEach, describe, expect, it, vi } from 'vitest';
import bridgeScript from '../../../platform/shell/bridge/page_bridge.js?raw';
import relayScript from '../../../platform/shell/bridge/page_relay.js?raw';
import type { EventMessage, ShellInternals } from './internals';

// The shell's two injected scripts, run as the shell runs them: as classic scripts in a fresh
// top frame, the relay first, with a fake of the shell's message handler behind them. The handler
// takes a request at once; its answer comes later as a delivery, like the events.

/** One request as the shell's message handler receives it; the test takes or refuses it. */
interface HandlerCall {
  readonly request: unknown;
  take(): void;
  refuse(error: unknown): void;
}

interface MessageHandler {
  postMessage(text: unknown): Promise<unknown>;
}

interface ScriptWindow extends Window {
  webkit?: { messageHandlers: { tarnwell: MessageHandler } };
  readonly CustomEvent: typeof CustomEvent;
}

interface ScriptPage {
  readonly window: ScriptWindow;
  readonly internals: ShellInternals;
  readonly calls: HandlerCall[];
  /** Evaluates a script in the page, as the shell does to deliver messages. */
  run(script: string): void;
  /** Takes call `index` and delivers `message` as its answer. */
  answer(index: number, message: string): void;
}

function runScript(page: Window, script: string): void {
  const element = page.document.createElement('script');
  element.textContent = script;
  page.document.head.append(element);
  element.remove();
}

/** The one script the shell evaluates for every message posted in one turn of its main loop. */
const deliveries = (messages: string[]) =>
  messages.map((message) => `window.__tarnwellDeliver(${JSON.stringify(message)});`).join('');

function openPage(): ScriptPage {
  const frame = document.createElement('iframe');
  document.body.append(frame);
  const page = frame.contentWindow as ScriptWindow;
  const calls: HandlerCall[] = [];
  const postMessage = (text: unknown) =>
    new Promise((resolve, reject) => {
      calls.push({
        request: typeof text === 'string' ? JSON.parse(text) : text,
        take: () => {
          resolve(undefined);
        },
        refuse: reject,
      });
    });
  page.webkit = { messageHandlers: { tarnwell: { postMessage } } };
  runScript(page, relayScript);
  runScript(page, bridgeScript);
  const internals = page.__TARNWELL_INTERNALS__;
  if (!internals) throw new Error('the bridge script defined no internals');
  const run = (script: string) => {
    runScript(page, script);
  };
  return {
    window: page,
    internals,
    calls,
    run,
    answer: (index, message) => {
      calls[index]?.take();
      run(deliveries([message]));
    },
  };
}

afterEach(() => {
  document.body.replaceChildren();
});

const reply = (id: number, ok: boolean, body: string) => `${JSON.stringify({ kind: 'reply', id, ok })}\n${body}`;

const event = (handler: number, name: string, id: number, payload: unknown) =>
  `${JSON.stringify({ kind: 'event', handler, event: name, id })}\n${JSON.stringify(payload)}`;

/** Lets the promise callbacks of both scripts run. */
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('invoke', () => {
  it('hands the shell one request per call, in call order, and settles each call by its own answer', async () => {
    const page = openPage();
    const first = page.internals.invoke('get_concurrent_pings');
    const second = page.internals.invoke('set_concurrent_pings', { pings: 7 });
    expect(page.calls.map((call) => call.request)).toEqual([
      { id: 1, cmd: 'get_concurrent_pings', args: {} },
      { id: 2, cmd: 'set_concurrent_pings', args: { pings: 7 } },
    ]);

    page.answer(1, reply(2, true, 'null'));
    page.answer(0, reply(1, true, '{"rtt":1.5,"error":null}'));
    await expect(second).resolves.toBeNull();
    await expect(first).resolves.toEqual({ rtt: 1.5, error: null });
  });

  it.each([
    ['a refusal of the command', (page: ScriptPage) => {
      page.answer(0, reply(1, false, 'Command nope not found'));
    }, 'Command nope not found'],
    ['an error text that spans lines', (page: ScriptPage) => {
      page.answer(0, reply(1, false, 'first\nsecond'));
    }, 'first\nsecond'],
    ['a message the shell refused', (page: ScriptPage) => {
      page.calls[0]?.refuse(new Error('malformed bridge message'));
    }, 'malformed bridge message'],
    ['a plain rejection', (page: ScriptPage) => {
      page.calls[0]?.refuse('this page may not call the shell');
    }, 'this page may not call the shell'],
  ] as const)('rejects with the text of %s as it stands', async (_case, answerWith, text) => {
    const page = openPage();
    const call = page.internals.invoke('nope');
    answerWith(page);
    await expect(call).rejects.toBe(text);
  });

  it('settles a call by its delivered answer alone, not by the shell taking the request', async () => {
    const page = openPage();
    const call = page.internals.invoke('get_concurrent_pings');
    const settled = vi.fn();
    call.then(settled, settled);
    page.calls[0]?.take();
    await settle();
    expect(settled).not.toHaveBeenCalled();

    page.run(deliveries([reply(1, true, '5')]));
    await expect(call).resolves.toBe(5);
  });

  it('rejects an answer whose body is not JSON', async () => {
    const page = openPage();
    const call = page.internals.invoke('plugin:app|version');
    page.answer(0, reply(1, true, '{"cut'));
    await expect(call).rejects.toMatch(/^malformed answer: /);
  });

  it('refuses arguments that JSON cannot carry without asking the shell', async () => {
    const page = openPage();
    const cyclic: Record<string, unknown> = {};
    cyclic.self = cyclic;
    await expect(page.internals.invoke('direct_ping', { port: 10n } as never)).rejects.toMatch(/BigInt/);
    await expect(page.internals.invoke('direct_ping', cyclic as never)).rejects.toMatch(/circular/i);
    expect(page.calls).toEqual([]);
  });

  it('ignores answers to no pending call and messages not in the bridge form', async () => {
    const page = openPage();
    const call = page.internals.invoke('get_concurrent_pings');
    const settled = vi.fn();
    call.then(settled, settled);

    page.run(
      deliveries([reply(7, true, '1'), '{"kind":"reply","id":1,"ok":true}', '{"kind":"other","id":1,"ok":true}\n2']),
    );
    page.window.dispatchEvent(new page.window.CustomEvent('tarnwell:message', { detail: { kind: 'reply', id: 1 } }));
    await settle();
    expect(settled).not.toHaveBeenCalled();

    page.answer(0, reply(1, true, '5'));
    await expect(call).resolves.toBe(5);
  });
});

describe('callbacks and events', () => {
  it('delivers every event of one evaluation to its callback, in order', () => {
    const page = openPage();
    const seen: [string, EventMessage][] = [];
    const progress = page.internals.transformCallback((message) => {
      seen.push(['progress', message]);
    });
    const complete = page.internals.transformCallback((message) => {
      seen.push(['complete', message]);
    });

    page.run(
      deliveries([
        event(progress, 'ping-progress', 3, { completed: 1, total: 2 }),
        event(complete, 'ping-complete', 4, null),
        event(progress, 'ping-progress', 3, { completed: 2, total: 2 }),
      ]),
    );

    expect(seen).toEqual([
      ['progress', { event: 'ping-progress', id: 3, payload: { completed: 1, total: 2 } }],
      ['complete', { event: 'ping-complete', id: 4, payload: null }],
      ['progress', { event: 'ping-progress', id: 3, payload: { completed: 2, total: 2 } }],
    ]);
  });

  it('goes on with the batch after a callback that throws', () => {
    const page = openPage();
    page.window.addEventListener('error', (error) => {
      error.preventDefault();
    });
    const after = vi.fn();
    const failing = page.internals.transformCallback(() => {
      throw new Error('listener failed');
    });
    const working = page.internals.transformCallback(after);

    page.run(deliveries([event(failing, 'a', 1, 1), event(working, 'b', 2, 2), event(failing, 'a', 1, 3)]));

    expect(after).toHaveBeenCalledExactlyOnceWith({ event: 'b', id: 2, payload: 2 });
  });

  it('calls a once callback once and forgets unregistered and unknown callbacks', () => {
    const page = openPage();
    const once = vi.fn();
    const dropped = vi.fn();
    const onceId = page.internals.transformCallback(once, true);
    const droppedId = page.internals.transformCallback(dropped);
    page.internals.unregisterCallback?.(droppedId);

    page.run(
      deliveries([
        event(onceId, 'a', 1, 'x'),
        event(onceId, 'a', 1, 'y'),
        event(droppedId, 'b', 2, null),
        event(999, 'c', 3, null),
      ]),
    );

    expect(once).toHaveBeenCalledExactlyOnceWith({ event: 'a', id: 1, payload: 'x' });
    expect(dropped).not.toHaveBeenCalled();
    expect(onceId).not.toBe(droppedId);
  });
});

describe('the bridge object', () => {
  it('cannot be replaced, and a second injection keeps the first one working alone', async () => {
    const page = openPage();
    expect(Object.isFrozen(page.internals)).toBe(true);
    expect(() => {
      page.window.__TARNWELL_INTERNALS__ = { invoke: vi.fn(), transformCallback: vi.fn() };
    }).toThrow();

    page.run(bridgeScript);

    expect(page.window.__TARNWELL_INTERNALS__).toBe(page.internals);
    const call = page.internals.invoke('get_concurrent_pings');
    expect(page.calls).toHaveLength(1);
    page.answer(0, reply(1, true, '5'));
    await expect(call).resolves.toBe(5);
  });
});
