import { localeFor } from './languageTags';

/**
 * How every interpolated value is written: numbers in the lookup language's locale with its
 * default number format, anything else as its text. Values are never escaped.
 */
export function formatValue(value: unknown, language: string | undefined, startLanguage: string): string {
  if (typeof value === 'number') {
    return new Intl.NumberFormat(localeFor(language ?? startLanguage)).format(value);
  }
  return String(value);
}
