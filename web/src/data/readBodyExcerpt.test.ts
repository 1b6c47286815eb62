import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { fetch } from '../bridge';
import { installFakeHttp, type FakeHttp, type FakeReply } from '../test/fakeHttp';
import { installFakeShell, removeFakeShell, type FakeShell } from '../test/fakeShell';
import { readBodyExcerpt } from './readBodyExcerpt';

let shell: FakeShell;
let http: FakeHttp;
let answer: FakeReply;
beforeEach(() => {
  shell = installFakeShell();
  http = installFakeHttp(shell, () => answer);
});
afterEach(removeFakeShell);

describe('readBodyExcerpt', () => {
  it('reads only until 2,048 characters are decoded and releases the rest of the body', async () => {
    answer = { status: 500, body: ['a'.repeat(1500), 'b'.repeat(1500), 'c'.repeat(1500)] };
    const excerpt = await readBodyExcerpt(await fetch('https://api.test/x'));
    expect(excerpt).toBe('a'.repeat(1500) + 'b'.repeat(548));
    expect(shell.callsOf('plugin:http|fetch_read_body')).toHaveLength(2);
    expect(http.cancelledBodies).toHaveLength(1);
  });

  it('decodes characters split across chunks and replaces invalid bytes', async () => {
    const e = new TextEncoder().encode('é');
    answer = { status: 500, body: [e.slice(0, 1), e.slice(1), new Uint8Array([0xff])] };
    expect(await readBodyExcerpt(await fetch('https://api.test/x'))).toBe('é\ufffd');
  });

  it('gives empty text for a reply without a body', async () => {
    answer = { status: 204 };
    expect(await readBodyExcerpt(await fetch('https://api.test/x'))).toBe('');
  });
});
