import { reliableRttLimit, routeMember, type RouteList } from './routePath';

export interface VpnOpportunity {
  readonly directRtt: number;
  readonly vpnRtt: number;
  readonly improvementPercent: number;
}

const isFiniteNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

/** The route's average when the route may be the basis of an estimate. */
function usableAverage(route: unknown): number | null {
  const average = routeMember(route, 'expected_rttavg');
  const deviation = routeMember(route, 'expected_rttstd');
  const usable =
    isFiniteNumber(average) &&
    average > 0 &&
    average <= reliableRttLimit &&
    isFiniteNumber(deviation) &&
    deviation >= 0;
  return usable ? average : null;
}

/** What the best usable route would save against the measured mean, when it saves anything. */
export function estimateOpportunity(mean: number | null, routes: RouteList): VpnOpportunity | null {
  if (mean === null || !Number.isFinite(mean) || mean <= 0) return null;
  const best = Math.min(...routes.map(usableAverage).filter((average) => average !== null));
  if (best >= mean) return null;
  return { directRtt: mean, vpnRtt: best, improvementPercent: ((mean - best) / mean) * 100 };
}
