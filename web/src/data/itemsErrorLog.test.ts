import { beforeEach, describe, expect, it, vi } from 'vitest';
import type * as ErrorLog from './itemsErrorLog';
import { truncateCodePoints } from './truncateCodePoints';

let log: typeof ErrorLog;
beforeEach(async () => {
  vi.resetModules();
  log = await import('./itemsErrorLog');
});

const fields = { url: 'https://api.test/static/items_en.json', stage: 'request', http_status: null } as const;

describe('itemsErrorLog', () => {
  it('keeps the last ten records, replacing the list at every record and telling listeners in order', () => {
    const heard: string[] = [];
    log.itemsErrorLog.subscribe(() => heard.push('first'));
    const stop = log.itemsErrorLog.subscribe(() => heard.push('second'));
    const lists = [log.itemsErrorLog.snapshot()];

    for (let n = 1; n <= 11; n += 1) {
      log.recordItemsError(fields, new Error(`failure ${String(n)}`));
      lists.push(log.itemsErrorLog.snapshot());
      if (n === 1) stop();
    }

    const last = log.itemsErrorLog.snapshot();
    expect(last.map((record) => record.message)).toEqual(
      Array.from({ length: 10 }, (_, i) => `Error: failure ${String(i + 2)}`),
    );
    expect(new Set(lists).size).toBe(12);
    expect(lists[1]).toHaveLength(1);
    expect(heard).toEqual(['first', 'second', ...Array<string>(10).fill('first')]);
  });

  it('builds records in their member order with times in UTC', () => {
    log.recordItemsError(
      { url: fields.url, stage: 'http_status', http_status: 502, response_excerpt: 'bad gateway', cf_ray: 'ray' },
      'plain text',
    );
    const [record] = log.itemsErrorLog.snapshot();
    expect(Object.keys(record ?? {})).toEqual([
      'url',
      'stage',
      'http_status',
      'response_excerpt',
      'cf_ray',
      'time',
      'message',
    ]);
    expect(record?.message).toBe('plain text');
    expect(record?.time).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  });

  it.each([
    { cf_ray: undefined, kept: undefined },
    { cf_ray: '', kept: undefined },
    { cf_ray: 'r'.repeat(200), kept: 'r'.repeat(128) },
  ])('keeps a cf-ray of $cf_ray.length characters as $kept.length', ({ cf_ray, kept }) => {
    log.recordItemsError({ ...fields, ...(cf_ray === undefined ? {} : { cf_ray }) }, 42);
    const [record] = log.itemsErrorLog.snapshot();
    expect(record?.cf_ray).toBe(kept);
    expect('cf_ray' in (record ?? {})).toBe(kept !== undefined);
    expect(record?.message).toBe('42');
  });

  it('cuts messages and excerpts by code points, so emoji stay whole', () => {
    const emoji = '😀'.repeat(3000);
    log.recordItemsError({ ...fields, response_excerpt: emoji }, new Error(emoji));
    const [record] = log.itemsErrorLog.snapshot();
    expect(Array.from(record?.response_excerpt ?? '')).toEqual(Array<string>(2048).fill('😀'));
    expect(record?.message).toBe(`Error: ${'😀'.repeat(1017)}`);
  });
});

describe('truncateCodePoints', () => {
  it.each([
    ['abcdef', 3, 'abc'],
    ['ab', 5, 'ab'],
    ['', 2, ''],
    ['😀a😀b', 3, '😀a😀'],
    ['x😀', 1, 'x'],
    ['abc', 0, ''],
  ])('(%j, %i) gives %j', (text, count, expected) => {
    expect(truncateCodePoints(text, count)).toBe(expected);
  });
});
