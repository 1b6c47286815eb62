import { afterEach, describe, expect, it, vi } from 'vitest';
import { routeOrigin } from '../../config';
import { failureText, fetchRoutes } from './fetchRoutes';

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
