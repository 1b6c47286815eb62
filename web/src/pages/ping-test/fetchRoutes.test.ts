import { afterEach, describe, expect, it, vi } from 'vitest';
import { routeOrigin } from '../../config';
import { failureText, fetchRoutes, routeReplyLimits } from './fetchRoutes';

const json = (value: unknown, status = 200) =>
  new Response(JSON.stringify(value), { status, headers: { 'Content-Type': 'application/json' } });

async function outcome(reply: () => Response | Promise<Response>): Promise<unknown> {
  vi.stubGlobal('fetch', vi.fn(reply));
  try {
    return { routes: await fetchRoutes('9001', '1', new AbortController().signal) };
  } catch (failure) {
    return { error: failureText(failure) };
  }
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('route replies', () => {
  const routes = [{ path: '<b>A</b>', expected_rttavg: 20, expected_rttstd: 2, hops: 3 }, 'kept as received'];
  it.each([
    { name: 'routes', reply: () => json({ status: 200, pathes: routes }), expected: { routes } },
    { name: 'an empty list', reply: () => json({ status: 200, pathes: [] }), expected: { routes: [] } },
    { name: 'a refusal with msg', reply: () => json({ status: 500, msg: 'No path for region' }), expected: { error: 'Error: No path for region' } },
    { name: 'a refusal with an empty msg', reply: () => json({ status: 500, msg: '' }), expected: { error: 'Error: Invalid route response' } },
    { name: 'a refusal without msg', reply: () => json({ status: 500 }), expected: { error: 'Error: Invalid route response' } },
    { name: 'status as a text', reply: () => json({ status: '200', pathes: [] }), expected: { error: 'Error: Invalid route response' } },
    { name: 'pathes not a list', reply: () => json({ status: 200, pathes: {}, msg: 7 }), expected: { error: 'Error: Invalid route response' } },
    { name: 'a JSON list', reply: () => json([1, 2]), expected: { error: 'Error: Invalid route response' } },
    { name: 'a JSON null', reply: () => json(null), expected: { error: 'Error: Invalid route response' } },
    { name: 'an HTTP error status', reply: () => json({ status: 200, pathes: [] }, 503), expected: { error: 'Error: HTTP 503' } },
    { name: 'a body that is no JSON', reply: () => new Response('<html>busy</html>'), expected: { error: expect.stringMatching(/^SyntaxError: .+/) as unknown } },
    {
      name: 'a network failure',
      reply: () => Promise.reject(new TypeError('Load failed')),
      expected: { error: 'TypeError: Load failed' },
    },
    {
      name: 'an abort',
      reply: () => Promise.reject(new DOMException('Fetch is aborted', 'AbortError')),
      expected: { error: 'AbortError: Fetch is aborted' },
    },
  ])('$name', async ({ reply, expected }) => {
    expect(await outcome(reply)).toEqual(expected);
  });

  it('asks with the two parameters in order, each encoded as a query value', async () => {
    const fetch = vi.fn(() => json({ status: 200, pathes: [] }));
    vi.stubGlobal('fetch', fetch);
    const signal = new AbortController().signal;
    await fetchRoutes('9 & 1', 'a/b?c=#', signal);
    expect(fetch).toHaveBeenCalledExactlyOnceWith(`${routeOrigin}/sp/calc?iid=9%20%26%201&rid=a%2Fb%3Fc%3D%23`, { signal });
  });
});

describe('replies larger than a route table can show', () => {
  const route = (path: string) => ({ path, expected_rttavg: 20, expected_rttstd: 2 });
  const many = (count: number) => Array.from({ length: count }, (_, index) => route(`Path ${String(index)}`));
  // A reply body of exactly `bytes` bytes, its size made up by a member the page does not read.
  const paddedTo = (bytes: number) => {
    const empty = JSON.stringify({ status: 200, pathes: [], pad: '' });
    return JSON.stringify({ status: 200, pathes: [], pad: 'x'.repeat(bytes - empty.length) });
  };
  const { bodyBytes, routes, pathLength, pathTags } = routeReplyLimits;
  const refused = { error: 'Error: Invalid route response' };
  it.each([
    { name: 'as many routes as allowed', pathes: many(routes), expected: { routes: many(routes) } },
    { name: 'one route more', pathes: many(routes + 1), expected: refused },
    { name: 'a path as long as allowed', pathes: [route('x'.repeat(pathLength))], expected: { routes: [route('x'.repeat(pathLength))] } },
    { name: 'a path one character longer', pathes: [route('x'.repeat(pathLength + 1))], expected: refused },
    { name: 'a path with as many tags as allowed', pathes: [route('<b>'.repeat(pathTags))], expected: { routes: [route('<b>'.repeat(pathTags))] } },
    { name: 'a path with one tag more', pathes: [route('<b>'.repeat(pathTags + 1))], expected: refused },
    { name: 'a deeply nested path', pathes: [route('<b>'.repeat(100_000))], expected: refused },
    { name: 'routes that are no objects', pathes: Array.from({ length: 100_000 }, () => 7), expected: refused },
  ])('$name', async ({ pathes, expected }) => {
    expect(await outcome(() => json({ status: 200, pathes }))).toEqual(expected);
  });

  it('reads a body up to the limit and refuses one byte more, declared or not', async () => {
    expect(await outcome(() => new Response(paddedTo(bodyBytes)))).toEqual({ routes: [] });
    expect(await outcome(() => new Response(paddedTo(bodyBytes + 1)))).toEqual(refused);
    const declared = new Response('{}', { headers: { 'Content-Length': String(bodyBytes + 1) } });
    expect(await outcome(() => declared)).toEqual(refused);
  });

  it('stops reading a reply that never ends its text', async () => {
    let pulled = 0;
    const endless = new ReadableStream<Uint8Array>({
      pull(controller) {
        pulled += 1;
        controller.enqueue(new TextEncoder().encode(pulled === 1 ? '{"status":200,"pathes":["' : 'x'.repeat(65_536)));
      },
    });
    expect(await outcome(() => new Response(endless))).toEqual(refused);
    expect(pulled).toBeLessThan(bodyBytes / 65_536 + 3);
  });
});
