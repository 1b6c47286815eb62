export interface ConcurrencyBand {
  /** Translation key of the chip text. */
  readonly label: 'Safe' | 'Recommended' | 'Caution' | 'Advanced';
  readonly colour: 'success' | 'primary' | 'warning' | 'error';
}

// Inclusive upper bounds, tested in order; a value above all of them is in the last band.
const boundedBands: readonly { readonly upTo: number; readonly band: ConcurrencyBand }[] = [
  { upTo: 10, band: { label: 'Safe', colour: 'success' } },
  { upTo: 25, band: { label: 'Recommended', colour: 'primary' } },
  { upTo: 40, band: { label: 'Caution', colour: 'warning' } },
];
const lastBand: ConcurrencyBand = { label: 'Advanced', colour: 'error' };

/** The band a number of concurrent pings falls in; anything below 1 is in the first. */
export function concurrencyBand(value: number): ConcurrencyBand {
  return boundedBands.find(({ upTo }) => value <= upTo)?.band ?? lastBand;
}
