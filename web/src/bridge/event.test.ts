import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeShell, removeFakeShell, type FakeShell } from '../test/fakeShell';
import { listen } from './event';
import { openUrl } from './opener';

let shell: FakeShell;
beforeEach(() => {
  shell = installFakeShell();
});
afterEach(removeFakeShell);

describe('listen', () => {
  it('subscribes for any target, delivers payloads, and unsubscribes page side first', async () => {
    const handler = vi.fn();
    const unlisten = await listen<{ round: number }>('ping-progress', handler);
    const [subscription] = shell.callsOf('plugin:event|listen');
    expect(subscription).toMatchObject({ event: 'ping-progress', target: { kind: 'Any' } });
    expect(typeof subscription?.handler).toBe('number');

    shell.emit('ping-progress', { round: 2 });
    expect(handler).toHaveBeenCalledWith(expect.objectContaining({ event: 'ping-progress', payload: { round: 2 } }));

    await unlisten();
    expect(shell.calls.slice(-2).map((call) => call.cmd)).toEqual(['unregisterCallback', 'plugin:event|unlisten']);
    expect(shell.callsOf('plugin:event|unlisten')).toEqual([{ event: 'ping-progress', eventId: 1 }]);
    expect(shell.listenerCount('ping-progress')).toBe(0);
  });

  it('fails when the shell refuses the subscription and keeps no callback', async () => {
    shell.handle('plugin:event|listen', () => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error
      throw 'Command plugin:event|listen not allowed by ACL';
    });
    await expect(listen('navigate-to-home', vi.fn())).rejects.toBe('Command plugin:event|listen not allowed by ACL');
    expect(shell.calls.at(-1)?.cmd).toBe('unregisterCallback');
  });
});

describe('openUrl', () => {
  it('asks the opener for the address without naming a program', async () => {
    shell.handle('plugin:opener|open_url', () => null);
    await openUrl('https://www.example.test/');
    expect(shell.callsOf('plugin:opener|open_url')).toEqual([{ url: 'https://www.example.test/' }]);
  });
});
