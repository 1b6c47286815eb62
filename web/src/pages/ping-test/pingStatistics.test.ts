import { describe, expect, it } from 'vitest';
import { appendSample, makeSample, type PingSample } from './pingSample';
import { pingStatistics } from './pingStatistics';

const ok = (rtt: number): PingSample => ({ time: 't', rtt, error: null, hasError: false });
const failed = (error: string, rtt: number | null = null): PingSample => ({ time: 't', rtt, error, hasError: true });

describe('pingStatistics', () => {
  it.each([
    { name: 'no samples', samples: [], mean: null, stdDev: null, verdict: 'No data', valid: 0, share: 0 },
    { name: 'one sample', samples: [ok(42)], mean: 42, stdDev: 0, verdict: 'Very stable', valid: 1, share: 0 },
    { name: 'deviation just below 10', samples: [ok(0.02), ok(19.98)], mean: 10, stdDev: 9.98, verdict: 'Very stable', valid: 2, share: 0 },
    { name: 'deviation exactly 10', samples: [ok(10), ok(30)], mean: 20, stdDev: 10, verdict: 'Stable', valid: 2, share: 0 },
    { name: 'deviation exactly 30', samples: [ok(0), ok(60)], mean: 30, stdDev: 30, verdict: 'Unstable', valid: 2, share: 0 },
    { name: 'rtt 0 is valid', samples: [ok(0)], mean: 0, stdDev: 0, verdict: 'Very stable', valid: 1, share: 0 },
    {
      name: 'failed, negative and non-finite samples are ignored',
      samples: [ok(20), failed('timeout'), failed('', 5), ok(-1), ok(Number.POSITIVE_INFINITY), ok(40)],
      mean: 30,
      stdDev: 10,
      verdict: 'Stable',
      valid: 2,
      share: (2 / 6) * 100,
    },
    { name: 'all failed', samples: [failed('a'), failed('b')], mean: null, stdDev: null, verdict: 'No data', valid: 0, share: 100 },
  ])('$name', ({ samples, mean, stdDev, verdict, valid, share }) => {
    const statistics = pingStatistics(samples);
    if (mean === null) expect(statistics.mean).toBeNull();
    else expect(statistics.mean).toBeCloseTo(mean, 9);
    if (stdDev === null) expect(statistics.stdDev).toBeNull();
    else expect(statistics.stdDev).toBeCloseTo(stdDev, 9);
    expect(statistics.verdict).toBe(verdict);
    expect(statistics.validCount).toBe(valid);
    expect(statistics.failedShare).toBeCloseTo(share, 9);
    expect(statistics.sampleCount).toBe(samples.length);
    expect(statistics.last).toBe(samples.at(-1) ?? null);
  });
});

describe('samples', () => {
  it.each([
    { rtt: 12.5, error: null, sample: { rtt: 12.5, error: null, hasError: false } },
    { rtt: 0, error: null, sample: { rtt: 0, error: null, hasError: false } },
    { rtt: 1000, error: 'Timeout', sample: { rtt: null, error: 'Timeout', hasError: true } },
    // An empty error text still fails the sample, but keeps its value.
    { rtt: 1000, error: '', sample: { rtt: 1000, error: '', hasError: true } },
    { rtt: null, error: 'refused', sample: { rtt: null, error: 'refused', hasError: true } },
  ])('a result ($rtt, $error) becomes $sample', ({ rtt, error, sample }) => {
    const made = makeSample(rtt, error, 'en', new Date(2026, 0, 2, 13, 4, 5));
    expect(made).toEqual({ time: '1:04:05 PM', ...sample });
    expect(Object.keys(made)).toEqual(['time', 'rtt', 'error', 'hasError']);
  });

  it('writes the time in the locale of the page language', () => {
    const at = new Date(2026, 0, 2, 13, 4, 5);
    expect(makeSample(1, null, 'de_DE', at).time).toBe('13:04:05');
    expect(makeSample(1, null, 'ja_JP', at).time).toBe('13:04:05');
    expect(makeSample(1, null, 'ko', at).time).toBe(at.toLocaleTimeString('ko-KR'));
  });

  it('keeps the newest 30', () => {
    let list: readonly PingSample[] = [];
    for (let n = 1; n <= 31; n += 1) list = appendSample(list, ok(n));
    expect(list.map((sample) => sample.rtt)).toEqual(Array.from({ length: 30 }, (_, index) => index + 2));
  });
});
