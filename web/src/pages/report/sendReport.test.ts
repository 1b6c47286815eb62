import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { reportOrigin } from '../../config';
import { installFakeHttp, type FakeHttp, type FakeReply, type Responder } from '../../test/fakeHttp';
import { installFakeShell, removeFakeShell } from '../../test/fakeShell';
import { buildProblemReport } from './buildProblemReport';
import { reportByteLimit, reportTimeoutMs, sendReport } from './sendReport';
import { nativeDiagnostics } from './testDiagnostics';
import type { ProblemReport } from './types';

const receipt = {
  status: 200,
  report_id: '20260101120000-0123456789abcdef0123456789abcdef',
  forum_id: 7,
  topic_id: 41,
};
const answer = (body: unknown, status = 200): FakeReply => ({
  status,
  headers: { 'Content-Type': 'application/json' },
  body: JSON.stringify(body),
});

const never = new Promise<never>(() => undefined);
let reply: Responder;
let http: FakeHttp;
const decoder = new TextDecoder();

function reportWith(description: string): ProblemReport {
  return buildProblemReport(nativeDiagnostics(), {
    description,
    orvantaId: '',
    locale: 'ko',
    theme: 'light',
    route: '/report-problem',
    itemsLoaded: 0,
    itemsError: false,
    itemsErrors: [],
    measurementsIncluded: true,
  });
}

/** A report of exactly `bytes` bytes of compact UTF-8 JSON, its description mostly Korean (3 bytes a letter). */
function reportOfBytes(bytes: number): ProblemReport {
  const base = new TextEncoder().encode(JSON.stringify(reportWith(''))).length;
  const room = bytes - base;
  return reportWith('가'.repeat(Math.floor(room / 3)) + 'x'.repeat(room % 3));
}

beforeEach(() => {
  reply = () => answer(receipt);
  http = installFakeHttp(installFakeShell(), (request) => reply(request));
});
afterEach(() => {
  vi.useRealTimers();
  removeFakeShell();
});

describe('the request', () => {
  it('POSTs the compact JSON as UTF-8 with the two JSON headers and gives the receipt', async () => {
    const report = reportWith('화면이 멈춰요');
    await expect(sendReport(report)).resolves.toEqual(receipt);

    const [request] = http.requests;
    expect(request?.method).toBe('POST');
    expect(request?.url).toBe(`${reportOrigin}/report/problem_tarnwell.php`);
    expect([...(request?.headers ?? [])]).toEqual([
      ['accept', 'application/json'],
      ['content-type', 'application/json'],
    ]);
    expect(decoder.decode(Uint8Array.from(request?.data ?? []))).toBe(JSON.stringify(report));
  });

  it('sends 262,144 bytes and refuses one more before any request', async () => {
    const largest = reportOfBytes(reportByteLimit);
    expect(largest.description.length).toBeLessThan(reportByteLimit / 2);
    await sendReport(largest);
    expect(http.requests.map((request) => request.data?.length)).toEqual([reportByteLimit]);

    await expect(sendReport(reportOfBytes(reportByteLimit + 1))).rejects.toThrow(/^REPORT_TOO_LARGE$/);
    expect(http.requests).toHaveLength(1);
  });
});

describe('the reply', () => {
  it.each([
    { name: 'forum_id 8', body: { ...receipt, forum_id: 8 } },
    { name: 'forum_id "7"', body: { ...receipt, forum_id: '7' } },
    { name: 'topic_id 0', body: { ...receipt, topic_id: 0 } },
    { name: 'topic_id 1.5', body: { ...receipt, topic_id: 1.5 } },
    { name: 'topic_id "3"', body: { ...receipt, topic_id: '3' } },
    { name: 'no topic_id', body: { status: 200, report_id: receipt.report_id, forum_id: 7 } },
    { name: 'status 201 in the body', body: { ...receipt, status: 201 } },
    { name: 'upper-case hex', body: { ...receipt, report_id: '20260101120000-0123456789ABCDEF0123456789abcdef' } },
    { name: 'a 15th digit', body: { ...receipt, report_id: `0${receipt.report_id}` } },
    { name: 'a 33rd hex digit', body: { ...receipt, report_id: `${receipt.report_id}0` } },
    { name: 'a line end after the id', body: { ...receipt, report_id: `${receipt.report_id}\n` } },
    { name: 'an array', body: [receipt] },
    { name: 'a valid receipt with status 500', body: receipt, status: 500 },
  ])('fails with REPORT_FAILED on $name', async ({ body, status }) => {
    reply = () => answer(body, status);
    await expect(sendReport(reportWith('x'))).rejects.toThrow(/^REPORT_FAILED$/);
  });

  it('accepts any 2xx status and fails on a body that is no JSON', async () => {
    reply = () => answer(receipt, 202);
    await expect(sendReport(reportWith('x'))).resolves.toEqual(receipt);
    reply = () => ({ status: 200, body: '<html>busy</html>' });
    await expect(sendReport(reportWith('x'))).rejects.toThrow(SyntaxError);
  });

  it.each([
    { name: 'a reply that never comes', respond: () => never, released: 'request' },
    {
      name: 'a body that stops half-way',
      respond: (): FakeReply => ({ status: 200, body: ['{"status":', () => never] }),
      released: 'body',
    },
  ])('aborts $name after 30,000 ms of the whole exchange', async ({ respond, released }) => {
    vi.useFakeTimers();
    reply = respond;
    const outcome = sendReport(reportWith('x')).then(
      () => 'sent',
      (error: unknown) => (error as Error).message,
    );
    await vi.advanceTimersByTimeAsync(reportTimeoutMs - 1);
    expect(vi.getTimerCount()).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    await expect(outcome).resolves.toBe('Request cancelled');
    expect(vi.getTimerCount()).toBe(0);
    expect(released === 'request' ? http.cancelledRequests : http.cancelledBodies).toHaveLength(1);
  });
});
