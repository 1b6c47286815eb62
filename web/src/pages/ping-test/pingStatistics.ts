import type { PingSample } from './pingSample';

/** Translation keys of the stability verdict. */
export type StabilityVerdict = 'No data' | 'Very stable' | 'Stable' | 'Unstable';

export interface PingStatistics {
  readonly last: PingSample | null;
  readonly mean: number | null;
  readonly stdDev: number | null;
  readonly validCount: number;
  readonly verdict: StabilityVerdict;
  readonly failedCount: number;
  readonly sampleCount: number;
  /** Failed samples as a percentage of the list; 0 for an empty list. */
  readonly failedShare: number;
}

function isValid(sample: PingSample): sample is PingSample & { rtt: number } {
  return !sample.hasError && typeof sample.rtt === 'number' && Number.isFinite(sample.rtt) && sample.rtt >= 0;
}

function verdictOf(stdDev: number | null): StabilityVerdict {
  if (stdDev === null) return 'No data';
  if (stdDev < 10) return 'Very stable';
  if (stdDev < 30) return 'Stable';
  return 'Unstable';
}

/** Mean and population standard deviation of the valid samples, and the share of failed ones. */
export function pingStatistics(samples: readonly PingSample[]): PingStatistics {
  const values = samples.filter(isValid).map((sample) => sample.rtt);
  const mean = values.length ? values.reduce((sum, value) => sum + value, 0) / values.length : null;
  const stdDev =
    mean === null ? null : Math.sqrt(values.reduce((sum, value) => sum + (value - mean) ** 2, 0) / values.length);
  const failedCount = samples.filter((sample) => sample.hasError).length;
  return {
    last: samples.at(-1) ?? null,
    mean,
    stdDev,
    validCount: values.length,
    verdict: verdictOf(stdDev),
    failedCount,
    sampleCount: samples.length,
    failedShare: samples.length ? (failedCount / samples.length) * 100 : 0,
  };
}
