import { describe, expect, it } from 'vitest';
import { concurrencyBand } from './concurrencyBand';

describe('concurrencyBand', () => {
  it.each([
    [-3, 'Safe', 'success'],
    [0, 'Safe', 'success'],
    [1, 'Safe', 'success'],
    [10, 'Safe', 'success'],
    [11, 'Recommended', 'primary'],
    [25, 'Recommended', 'primary'],
    [26, 'Caution', 'warning'],
    [40, 'Caution', 'warning'],
    [41, 'Advanced', 'error'],
    [50, 'Advanced', 'error'],
    [80, 'Advanced', 'error'],
  ])('puts %d in the band %s (%s)', (value, label, colour) => {
    expect(concurrencyBand(value)).toEqual({ label, colour });
  });
});
