import { languageRecord, supportedLanguages, type LanguageCode } from './languages';

/** A tag in the form every comparison uses: "_" read as "-", lower case. */
function comparable(tag: string): string {
  return tag.replaceAll('_', '-').toLowerCase();
}

/** The language part: everything before the first separator. */
function primaryPart(tag: string, separator: string): string {
  return tag.split(separator, 1)[0] ?? tag;
}

const traditionalChinese = /^zh-(tw|hk|mo|hant)(-|$)/;

/**
 * The page language a stored or given tag stands for. Exact codes and locales win, then the
 * Traditional Chinese regions and script, then the first language with the same primary part.
 * Nothing is trimmed: a tag with blanks around it is not recognised.
 */
export function normalizeLanguage(tag?: string | null): LanguageCode {
  const wanted = comparable(tag === undefined || tag === null || tag === '' ? 'en' : tag);
  const exact = supportedLanguages.find(
    (language) => comparable(language.code) === wanted || language.locale.toLowerCase() === wanted,
  );
  if (exact) return exact.code;
  if (traditionalChinese.test(wanted)) return 'zh_Hant';
  const wantedPrimary = primaryPart(wanted, '-');
  const sameLanguage = supportedLanguages.find(
    (language) => primaryPart(language.code, '_') === wantedPrimary,
  );
  return sameLanguage?.code ?? 'en';
}

/** The locale of the page language a tag stands for ("en-US" for anything unrecognised). */
export function localeFor(tag?: string | null): string {
  return languageRecord(normalizeLanguage(tag)).locale;
}
