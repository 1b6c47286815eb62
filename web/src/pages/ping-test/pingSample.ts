import { localeFor } from '../../i18n';

/** One probe result as the page keeps it; the keys are in the order the report sends them. */
export interface PingSample {
  readonly time: string;
  readonly rtt: number | null;
  readonly error: string | null;
  readonly hasError: boolean;
}

/** The newest samples the page keeps. */
export const keptSamples = 30;

/**
 * The sample of one settled probe: `rtt` is dropped only for a non-empty error text, so an empty
 * one still counts as failed but keeps its value in the list.
 */
export function makeSample(rtt: number | null, error: string | null, language: string, now = new Date()): PingSample {
  return {
    time: now.toLocaleTimeString(localeFor(language), { hour: 'numeric', minute: '2-digit', second: '2-digit' }),
    rtt: error ? null : rtt,
    error,
    hasError: error !== null,
  };
}

/** The list with `sample` appended, keeping only the newest ones. */
export function appendSample(samples: readonly PingSample[], sample: PingSample): readonly PingSample[] {
  return [...samples.slice(-(keptSamples - 1)), sample];
}
