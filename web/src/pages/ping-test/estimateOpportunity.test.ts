import { describe, expect, it } from 'vitest';
import { estimateOpportunity } from './estimateOpportunity';

const route = (expected_rttavg: unknown, expected_rttstd: unknown = 1) => ({ path: 'p', expected_rttavg, expected_rttstd });

describe('estimateOpportunity', () => {
  it.each([
    { name: 'mean 50, best 40', mean: 50, routes: [route(45), route(40)], vpn: 40, percent: 20 },
    { name: 'an average of exactly 1000 is usable', mean: 1200, routes: [route(1000)], vpn: 1000, percent: (200 / 1200) * 100 },
    { name: 'a deviation of 0 is usable', mean: 50, routes: [route(25, 0)], vpn: 25, percent: 50 },
    { name: 'unusable routes never become the best', mean: 50, routes: [route(0), route(1000.5), route(30)], vpn: 30, percent: 40 },
  ])('$name', ({ mean, routes, vpn, percent }) => {
    const opportunity = estimateOpportunity(mean, routes);
    expect(opportunity?.directRtt).toBe(mean);
    expect(opportunity?.vpnRtt).toBe(vpn);
    expect(opportunity?.improvementPercent).toBeCloseTo(percent, 9);
  });

  it.each([
    { name: 'no mean', mean: null, routes: [route(10)] },
    { name: 'a mean of 0', mean: 0, routes: [route(10)] },
    { name: 'a non-finite mean', mean: Number.NaN, routes: [route(10)] },
    { name: 'no routes', mean: 50, routes: [] },
    { name: 'an average of 1000.5', mean: 2000, routes: [route(1000.5)] },
    { name: 'an average of 0', mean: 50, routes: [route(0)] },
    { name: 'a negative deviation', mean: 50, routes: [route(10, -1)] },
    { name: 'a missing deviation', mean: 50, routes: [{ expected_rttavg: 10 }] },
    { name: 'numeric texts', mean: 50, routes: [route('10'), route(10, '1')] },
    { name: 'a best equal to the mean', mean: 40, routes: [route(40)] },
    { name: 'a best above the mean', mean: 40, routes: [route(41)] },
    { name: 'routes that are no objects', mean: 50, routes: [null, 10, 'route'] },
  ])('gives nothing for $name', ({ mean, routes }) => {
    expect(estimateOpportunity(mean, routes)).toBeNull();
  });
});
