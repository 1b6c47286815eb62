import { localeFor } from './languageTags';

/**
 * A number in the locale of a page language with exactly `digits` fraction digits and the
 * locale's separators. Halves round away from zero on the number's shortest decimal form, so
 * 0.15 shows as 0.2 with one digit.
 */
export function formatNumber(value: number, language: string, digits = 1): string {
  return new Intl.NumberFormat(localeFor(language), {
    minimumFractionDigits: digits,
    maximumFractionDigits: digits,
    roundingMode: 'halfExpand',
  }).format(value);
}
