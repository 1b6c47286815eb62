import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { apiOrigin } from '../config';
import { deferred, installFakeHttp, type FakeHttp, type FakeReply, type Responder } from '../test/fakeHttp';
import { installFakeShell, removeFakeShell } from '../test/fakeShell';
import { loadDestinationHints } from './loadDestinationHints';

const hints = { destination_hints: [{ iid: 1, rid: 2, location: 'Frankfurt' }] };
const newer = { destination_hints: [{ iid: 1, rid: 3, location: 'Tokyo' }] };

let reply: Responder;
let http: FakeHttp;
let log: MockInstance<(...data: unknown[]) => void>;
let errorLine: MockInstance<(...data: unknown[]) => void>;

beforeEach(() => {
  http = installFakeHttp(installFakeShell(), (request) => reply(request));
  log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
  errorLine = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  vi.restoreAllMocks();
  removeFakeShell();
});

describe('loadDestinationHints', () => {
  it('fetches the hints when none are cached and stores a tagged reply', async () => {
    reply = () => ({ status: 200, headers: { ETag: 'W/"h1"' }, body: JSON.stringify(hints) });
    await expect(loadDestinationHints()).resolves.toEqual(hints);
    expect(http.requests.map((r) => [r.url, r.headers.get('if-none-match')])).toEqual([
      [`${apiOrigin}/static/destination_hints.json`, null],
    ]);
    expect(localStorage.getItem('destination_hints_etag')).toBe('W/"h1"');
    expect(JSON.parse(localStorage.getItem('destination_hints_data') ?? '')).toEqual(hints);
    expect(log).toHaveBeenCalledWith('Fetched new destination hints and updated cache.');
  });

  it('returns the cached hints at once and refreshes them conditionally in the background', async () => {
    localStorage.setItem('destination_hints_data', JSON.stringify(hints));
    localStorage.setItem('destination_hints_etag', '"h1"');
    const held = deferred<FakeReply>();
    reply = () => held.promise;

    await expect(loadDestinationHints()).resolves.toEqual(hints);
    expect(http.requests[0]?.headers.get('if-none-match')).toBe('"h1"');
    held.resolve({ status: 200, headers: { ETag: '"h2"' }, body: JSON.stringify(newer) });
    await vi.waitFor(() => {
      expect(localStorage.getItem('destination_hints_etag')).toBe('"h2"');
    });
    expect(JSON.parse(localStorage.getItem('destination_hints_data') ?? '')).toEqual(newer);
  });

  it.each([
    {
      name: 'the service is unreachable',
      answer: (): FakeReply => {
        // eslint-disable-next-line @typescript-eslint/only-throw-error
        throw 'error sending request';
      },
      line: 'Error updating destination hints cache:',
    },
    {
      name: 'the service answers 500',
      answer: (): FakeReply => ({ status: 500, body: 'oops' }),
      line: 'Failed to fetch destination hints for cache update.',
    },
  ])('fails without a cached copy when $name', async ({ answer, line }) => {
    reply = answer;
    await expect(loadDestinationHints()).rejects.toThrow('Failed to fetch initial destination hints.');
    expect(errorLine.mock.calls.map((call) => call[0])).toEqual([line]);
    expect(http.cancelledBodies).toHaveLength(line.startsWith('Failed') ? 1 : 0);
  });

  it('returns and caches a document of another shape unchanged', async () => {
    reply = () => ({ status: 200, headers: { ETag: '"x"' }, body: '{"hints":[]}' });
    await expect(loadDestinationHints()).resolves.toEqual({ hints: [] });
    expect(localStorage.getItem('destination_hints_data')).toBe('{"hints":[]}');
  });
});
