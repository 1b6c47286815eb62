import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { deferred, installFakeHttp, type FakeHttp, type FakeReply, type Responder } from '../test/fakeHttp';
import { installFakeShell, removeFakeShell, type FakeShell } from '../test/fakeShell';
import { fetch } from './http';

let shell: FakeShell;
let reply: Responder;
let http: FakeHttp;

beforeEach(() => {
  shell = installFakeShell();
  reply = () => ({ status: 200 });
  http = installFakeHttp(shell, (request) => reply(request));
});
afterEach(removeFakeShell);

describe('fetch over the HTTP plug-in', () => {
  it('sends method, URL, headers as pairs and the body as bytes, and gives a standard reply', async () => {
    reply = () => ({
      status: 201,
      statusText: 'Created',
      headers: { ETag: '"v1"', 'Content-Type': 'application/json' },
      body: '{"ok":true}',
    });
    const response = await fetch('https://api.test/report', {
      method: 'POST',
      headers: { 'If-None-Match': '"v0"' },
      body: 'hé',
    });

    const [sent] = shell.callsOf('plugin:http|fetch');
    expect(sent).toEqual({
      clientConfig: {
        method: 'POST',
        url: 'https://api.test/report',
        headers: [['if-none-match', '"v0"']],
        data: [104, 195, 169],
      },
    });
    expect(response.status).toBe(201);
    expect(response.ok).toBe(true);
    expect(response.statusText).toBe('Created');
    expect(response.url).toBe('https://api.test/report');
    expect(response.headers.get('etag')).toBe('"v1"');
    expect(await response.json()).toEqual({ ok: true });
  });

  it('sends GET with no body as null data', async () => {
    await fetch('https://api.test/x');
    expect(shell.callsOf('plugin:http|fetch')[0]).toEqual({
      clientConfig: { method: 'GET', url: 'https://api.test/x', headers: [], data: null },
    });
  });

  it('joins the chunks up to the end marker, skipping empty ones, and releases nothing more', async () => {
    reply = () => ({ status: 200, body: ['{"items":', '', '[1,', '2]}'] });
    const response = await fetch('https://api.test/items');
    expect(await response.text()).toBe('{"items":[1,2]}');
    expect(shell.callsOf('plugin:http|fetch_read_body')).toHaveLength(5);
    expect(http.cancelledBodies).toEqual([]);
  });

  it.each([101, 103, 204, 205, 304])('gives status %i without a body, reads none and frees it', async (status) => {
    reply = () => ({ status, body: 'ignored' });
    const response = await fetch('https://api.test/x');
    expect(response.status).toBe(status);
    expect(response.ok).toBe(status >= 200 && status < 300);
    expect(response.body).toBeNull();
    expect(shell.callsOf('plugin:http|fetch_read_body')).toEqual([]);
    await expect.poll(() => http.cancelledBodies).toHaveLength(1);
  });

  it('gives header values and reason phrases beyond ASCII as their bytes, as a browser does', async () => {
    reply = () => ({
      status: 503,
      statusText: 'Überlastet',
      headers: { 'X-City': 'Zürich', 'X-Name': '東京', 'X-Plain': 'ascii' },
      body: 'busy',
    });
    const response = await fetch('https://api.test/x');
    expect(response.status).toBe(503);
    expect(response.statusText).toBe('\u00c3\u009cberlastet');
    expect(response.headers.get('x-city')).toBe('Z\u00c3\u00bcrich');
    expect(response.headers.get('x-name')).toBe('\u00e6\u009d\u00b1\u00e4\u00ba\u00ac');
    expect(response.headers.get('x-plain')).toBe('ascii');
    expect(await response.text()).toBe('busy');
  });

  it('frees the body when the reply head cannot make a standard reply', async () => {
    reply = () => ({ status: 200, headers: { 'bad name': 'x' }, body: 'never read' });
    await expect(fetch('https://api.test/x')).rejects.toThrow(TypeError);
    await expect.poll(() => http.cancelledBodies).toHaveLength(1);
    expect(shell.callsOf('plugin:http|fetch_read_body')).toEqual([]);
  });

  it('fails with the plug-in text when the request is refused', async () => {
    shell.handle('plugin:http|fetch', () => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error
      throw 'url not allowed on the configured scope: https://elsewhere.test/';
    });
    await expect(fetch('https://elsewhere.test/')).rejects.toBe(
      'url not allowed on the configured scope: https://elsewhere.test/',
    );
  });
});

describe('aborting a request', () => {
  it('before it is sent: "Request cancelled" and nothing reaches the plug-in', async () => {
    const abort = new AbortController();
    abort.abort();
    await expect(fetch('https://api.test/x', { signal: abort.signal })).rejects.toThrow('Request cancelled');
    expect(shell.calls).toEqual([]);
  });

  it('while waiting for the reply: "Request cancelled" and the request is cancelled', async () => {
    const held = deferred<FakeReply>();
    reply = () => held.promise;
    const abort = new AbortController();
    const pending = fetch('https://api.test/x', { signal: abort.signal });
    await expect.poll(() => http.requests.length).toBe(1);
    abort.abort();
    await expect(pending).rejects.toThrow('Request cancelled');
    await expect.poll(() => http.cancelledRequests).toEqual([http.requests[0]?.rid]);
  });

  it('as the reply arrives: the late reply\'s body is freed', async () => {
    const held = deferred<FakeReply>();
    reply = () => held.promise;
    // The reply is already on its way: cancelling the request no longer stops it.
    shell.handle('plugin:http|fetch_cancel', () => null);
    const abort = new AbortController();
    const pending = fetch('https://api.test/x', { signal: abort.signal });
    await expect.poll(() => http.requests.length).toBe(1);
    abort.abort();
    await expect(pending).rejects.toThrow('Request cancelled');
    held.resolve({ status: 200, body: 'late' });
    await expect.poll(() => http.cancelledBodies).toHaveLength(1);
  });

  it('while reading the body: the body fails with "Request cancelled" and is released once', async () => {
    const held = deferred<string>();
    reply = () => ({ status: 200, body: ['first', () => held.promise] });
    const abort = new AbortController();
    const response = await fetch('https://api.test/x', { signal: abort.signal });
    const reader = response.body?.getReader();
    expect(new TextDecoder().decode((await reader?.read())?.value)).toBe('first');
    const second = reader?.read();
    abort.abort();
    await expect(second).rejects.toThrow('Request cancelled');
    held.resolve('late');
    await reader?.cancel().catch(() => undefined);
    await expect.poll(() => http.cancelledBodies).toHaveLength(1);
    expect(http.cancelledRequests).toHaveLength(1);
  });

  it('after the body has ended changes nothing', async () => {
    reply = () => ({ status: 200, body: 'done' });
    const abort = new AbortController();
    const response = await fetch('https://api.test/x', { signal: abort.signal });
    expect(await response.text()).toBe('done');
    abort.abort();
    expect(http.cancelledRequests).toEqual([]);
    expect(http.cancelledBodies).toEqual([]);
  });

  it('a body the page abandons is released once', async () => {
    reply = () => ({ status: 200, body: ['a', 'b'] });
    const response = await fetch('https://api.test/x');
    await response.body?.cancel();
    await response.body?.cancel();
    expect(http.cancelledBodies).toHaveLength(1);
  });
});
