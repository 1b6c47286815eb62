import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { apiOrigin } from '../config';
import { deferred, installFakeHttp, type FakeHttp, type FakeReply, type Responder } from '../test/fakeHttp';
import { installFakeShell, removeFakeShell } from '../test/fakeShell';

const catalogue = { items: [{ iid: 1, name: 'Harbor Racers', icon_uri: '', destinations: [] }], revision: 3 };
const newer = { items: [{ iid: 2, name: 'Moonbase', icon_uri: '', destinations: [] }] };
const enUrl = `${apiOrigin}/static/items_en.json`;

let reply: Responder;
let http: FakeHttp;
type ConsoleSpy = MockInstance<(...data: unknown[]) => void>;
let log: ConsoleSpy;
let errorLine: ConsoleSpy;

/** A page loaded anew: fresh module state (requests in flight, error log) in a given language. */
async function freshPage(language = 'en') {
  localStorage.setItem('language', language);
  vi.resetModules();
  const data = await import('./index');
  const { i18n } = await import('../i18n');
  return { ...data, i18n };
}

function logged(spy: ConsoleSpy, line: string): boolean {
  return spy.mock.calls.some((call) => call[0] === line);
}

async function untilLogged(spy: ConsoleSpy, line: string): Promise<void> {
  await vi.waitFor(() => {
    expect(logged(spy, line)).toBe(true);
  });
}

function storeCopy(code: string, language: string, document: unknown, etag = '"v1"'): void {
  localStorage.setItem(`items_data_${code}`, JSON.stringify(document));
  localStorage.setItem(`items_etag_${code}`, etag);
  localStorage.setItem(`items_locale_${code}`, language);
}

function storedCatalogues(): Record<string, string | null> {
  return Object.fromEntries(storedKeys().map((key) => [key, localStorage.getItem(key)]));
}

function storedKeys(): string[] {
  return Object.keys(localStorage)
    .filter((key) => key.startsWith('items_'))
    .sort();
}

const tagged = (document: unknown, etag = '"v1"'): FakeReply => ({
  status: 200,
  headers: { ETag: etag },
  body: JSON.stringify(document),
});

beforeEach(() => {
  reply = () => tagged(catalogue);
  http = installFakeHttp(installFakeShell(), (request) => reply(request));
  log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
  errorLine = vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
  removeFakeShell();
});

describe('the first start', () => {
  it('clears every cached catalogue, fetches unconditionally and stores a tagged reply', async () => {
    storeCopy('ko', 'ko', newer);
    localStorage.setItem('items_etag_en', '"stale"');
    const page = await freshPage();

    await expect(page.loadItems()).resolves.toEqual(catalogue);

    expect(http.requests.map((r) => [r.method, r.url, r.headers.get('if-none-match')])).toEqual([['GET', enUrl, null]]);
    expect(storedKeys()).toEqual(['items_data_en', 'items_etag_en', 'items_locale_en']);
    expect(JSON.parse(localStorage.getItem('items_data_en') ?? '')).toEqual(catalogue);
    expect(localStorage.getItem('items_etag_en')).toBe('"v1"');
    expect(localStorage.getItem('items_locale_en')).toBe('en');
    for (const line of [
      'Cleared all locale-related cache due to error.',
      'No items in cache for locale en. Fetching from network.',
      'Fetching items for locale en. Etag: null',
      'Fetched new items for locale en and updated cache.',
    ]) {
      expect(logged(log, line)).toBe(true);
    }
  });

  it('returns an untagged reply without storing it, so the next load asks again unconditionally', async () => {
    reply = () => ({ status: 200, body: JSON.stringify(catalogue) });
    const page = await freshPage();
    await expect(page.loadItems()).resolves.toEqual(catalogue);
    await expect(page.loadItems()).resolves.toEqual(catalogue);
    expect(storedKeys()).toEqual([]);
    expect(http.requests.map((r) => r.headers.get('if-none-match'))).toEqual([null, null]);
  });
});

describe('a start with a cached copy', () => {
  it('returns the copy before the refresh is answered, and the refresh is conditional', async () => {
    storeCopy('en', 'en', catalogue, '"v1"');
    const held = deferred<FakeReply>();
    reply = () => held.promise;
    const page = await freshPage();

    await expect(page.loadItems()).resolves.toEqual(catalogue);
    expect(http.requests.map((r) => r.headers.get('if-none-match'))).toEqual(['"v1"']);
    expect(logged(log, 'Returning cached items for locale en and updating in background.')).toBe(true);
    held.resolve(tagged(newer, '"v2"'));
    await untilLogged(log, 'Fetched new items for locale en and updated cache.');
    expect(JSON.parse(localStorage.getItem('items_data_en') ?? '')).toEqual(newer);
    expect(localStorage.getItem('items_etag_en')).toBe('"v2"');
  });

  it.each([
    {
      name: '304 changes nothing',
      answer: (): FakeReply => ({ status: 304 }),
      done: { level: 'log', line: 'Items cache is up-to-date.' },
      cache: 'kept',
      record: null,
    },
    {
      name: '503 is recorded with its excerpt and ray, and keeps the cache',
      answer: (): FakeReply => ({
        status: 503,
        statusText: 'Service Unavailable',
        headers: { 'CF-Ray': '8a1b2c3d4e5f-NRT' },
        body: 'down for maintenance',
      }),
      done: { level: 'error', line: 'Error updating items cache:' },
      cache: 'kept',
      record: {
        url: enUrl,
        stage: 'http_status',
        http_status: 503,
        response_excerpt: 'down for maintenance',
        cf_ray: '8a1b2c3d4e5f-NRT',
        message: 'Error: HTTP 503 Service Unavailable',
      },
    },
    {
      name: 'a network failure is recorded and clears the whole cache',
      answer: (): FakeReply => {
        // eslint-disable-next-line @typescript-eslint/only-throw-error
        throw 'error sending request: connection refused';
      },
      done: { level: 'error', line: 'Error updating items cache:' },
      cache: 'cleared',
      record: { url: enUrl, stage: 'request', http_status: null, message: 'error sending request: connection refused' },
    },
  ])('in the background: $name', async ({ answer, done, cache, record }) => {
    storeCopy('en', 'en', catalogue);
    const before = storedCatalogues();
    reply = answer;
    const page = await freshPage();

    await expect(page.loadItems()).resolves.toEqual(catalogue);
    await untilLogged(done.level === 'log' ? log : errorLine, done.line);

    if (cache === 'kept') expect(storedCatalogues()).toEqual(before);
    else expect(storedKeys()).toEqual([]);
    const records = page.itemsErrorLog.snapshot();
    if (record === null) expect(records).toEqual([]);
    else {
      expect(records).toHaveLength(1);
      const { time, ...rest } = records[0] ?? { time: '' };
      expect(rest).toEqual(record);
      expect(time).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    }
  });
});

describe('a load that fails', () => {
  it('records an invalid catalogue with its excerpt, clears the cache and fails', async () => {
    const body = JSON.stringify({ items: { not: 'a list' } });
    reply = () => ({ status: 200, headers: { ETag: '"v1"' }, body });
    const page = await freshPage();

    await expect(page.loadItems()).rejects.toThrow('Failed to fetch initial items.');
    expect(page.itemsErrorLog.snapshot()).toMatchObject([
      {
        stage: 'response_parse',
        http_status: 200,
        response_excerpt: body,
        message: 'Error: Invalid items response: expected an items array.',
      },
    ]);
    expect(storedKeys()).toEqual([]);
  });

  it('gives "HTTP" and the bare status when the reason phrase is empty', async () => {
    reply = () => ({ status: 500, body: '' });
    const page = await freshPage();
    await expect(page.loadItems()).rejects.toThrow('Failed to fetch initial items.');
    expect(page.itemsErrorLog.snapshot()).toMatchObject([
      { stage: 'http_status', http_status: 500, response_excerpt: '', message: 'Error: HTTP 500' },
    ]);
  });

  it('drops the fetched catalogue when storage is full, and stores none of it', async () => {
    const setItem = localStorage.setItem.bind(localStorage);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation((key, value) => {
      if (key === 'items_data_en') throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      setItem(key, value);
    });
    const page = await freshPage();

    await expect(page.loadItems()).rejects.toThrow('Failed to fetch initial items.');
    expect(page.itemsErrorLog.snapshot()).toMatchObject([
      { stage: 'cache_write', http_status: 200, message: 'QuotaExceededError: The quota has been exceeded.' },
    ]);
    expect(page.itemsErrorLog.snapshot()[0]).not.toHaveProperty('response_excerpt');
    expect(storedKeys()).toEqual([]);
  });

  it.each([
    { copy: '{"items": [', error: SyntaxError },
    { copy: '{"games": []}', error: 'Invalid cached items: expected an items array.' },
  ])('fails at every load on the unusable cached copy $copy, without a request', async ({ copy, error }) => {
    localStorage.setItem('items_locale_en', 'en');
    localStorage.setItem('items_data_en', copy);
    const page = await freshPage();

    await expect(page.loadItems()).rejects.toThrow(error);
    await expect(page.loadItems()).rejects.toThrow(error);
    expect(http.requests).toEqual([]);
    expect(page.itemsErrorLog.snapshot().map((r) => [r.stage, r.http_status])).toEqual([
      ['cache_parse', null],
      ['cache_parse', null],
    ]);
    expect(localStorage.getItem('items_data_en')).toBe(copy);
  });
});

describe('requests in flight', () => {
  it('two loads of one catalogue share one request', async () => {
    const held = deferred<FakeReply>();
    reply = () => held.promise;
    const page = await freshPage();

    const first = page.loadItems();
    const second = page.loadItems();
    held.resolve(tagged(catalogue));
    await expect(Promise.all([first, second])).resolves.toEqual([catalogue, catalogue]);
    expect(http.requests).toHaveLength(1);
    expect(logged(log, 'Fetch already in progress for locale en. Reusing existing request.')).toBe(true);
  });

  it('a load without a copy that shares a background refresh answered 304 fails', async () => {
    storeCopy('en', 'en', catalogue);
    const held = deferred<FakeReply>();
    reply = () => held.promise;
    const page = await freshPage();

    await expect(page.loadItems()).resolves.toEqual(catalogue);
    localStorage.removeItem('items_data_en');
    const waiting = page.loadItems();
    held.resolve({ status: 304 });
    await expect(waiting).rejects.toThrow('Failed to fetch initial items.');
    expect(http.requests).toHaveLength(1);
  });
});

describe('the 30-second limit', () => {
  it.each([
    {
      name: 'an unanswered request',
      answer: () => new Promise<FakeReply>(() => undefined),
      stage: 'request',
      status: null,
    },
    {
      name: 'a body that stops',
      answer: (): FakeReply => ({ status: 200, body: ['{"items"', () => new Promise<string>(() => undefined)] }),
      stage: 'response_read',
      status: 200,
    },
  ])('aborts $name and records it', async ({ answer, stage, status }) => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    reply = answer;
    const page = await freshPage();
    const outcome = page.loadItems().catch((failure: unknown) => failure);

    await vi.advanceTimersByTimeAsync(29_999);
    expect(page.itemsErrorLog.snapshot()).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(await outcome).toEqual(new Error('Failed to fetch initial items.'));
    expect(page.itemsErrorLog.snapshot()).toMatchObject([
      { stage, http_status: status, message: 'Error: Request cancelled' },
    ]);
    expect(http.cancelledRequests).toHaveLength(1);
  });
});

describe('a change of language', () => {
  it('discards the other catalogues and loads the new one unconditionally, each way', async () => {
    storeCopy('en', 'en', catalogue);
    reply = (request) => (request.url.endsWith('items_ko.json') ? tagged(newer, '"ko1"') : tagged(catalogue, '"en2"'));
    const page = await freshPage();

    await page.i18n.changeLanguage('ko');
    await expect(page.loadItems()).resolves.toEqual(newer);
    expect(storedKeys()).toEqual(['items_data_ko', 'items_etag_ko', 'items_locale_ko']);
    expect(localStorage.getItem('items_locale_ko')).toBe('ko');

    await page.i18n.changeLanguage('en');
    await expect(page.loadItems()).resolves.toEqual(catalogue);
    expect(storedKeys()).toEqual(['items_data_en', 'items_etag_en', 'items_locale_en']);
    expect(http.requests.map((r) => [r.url.split('/').pop(), r.headers.get('if-none-match')])).toEqual([
      ['items_ko.json', null],
      ['items_en.json', null],
    ]);
  });

  it('names the Traditional Chinese catalogue by its own code', async () => {
    reply = () => tagged(catalogue);
    const page = await freshPage('zh_Hant');
    await page.loadItems();
    expect(http.requests[0]?.url).toBe(`${apiOrigin}/static/items_zh-Hant.json`);
    expect(localStorage.getItem('items_locale_zh-Hant')).toBe('zh_Hant');
  });
});
