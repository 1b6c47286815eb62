/** One page language: its code (table key and stored value), its locale, its own name and its flag. */
export interface LanguageRecord {
  readonly code: string;
  readonly locale: string;
  readonly name: string;
  readonly flag: string;
}

/** The flag emoji of a two-letter country code: its letters as regional-indicator symbols. */
function flagOf(country: string): string {
  const regionalIndicatorA = 0x1f1e6;
  return String.fromCodePoint(
    ...Array.from(country, (letter) => regionalIndicatorA + letter.charCodeAt(0) - 'A'.charCodeAt(0)),
  );
}

/** The page languages in the order of the language menu. */
export const supportedLanguages = [
  { code: 'ko', locale: 'ko-KR', name: '한국어', flag: flagOf('KR') },
  { code: 'en', locale: 'en-US', name: 'English', flag: flagOf('US') },
  { code: 'ja_JP', locale: 'ja-JP', name: '日本語', flag: flagOf('JP') },
  { code: 'zh_CN', locale: 'zh-CN', name: '简体中文', flag: flagOf('CN') },
  { code: 'zh_Hant', locale: 'zh-Hant', name: '繁體中文', flag: flagOf('TW') },
  { code: 'de_DE', locale: 'de-DE', name: 'Deutsch', flag: flagOf('DE') },
  { code: 'es_ES', locale: 'es-ES', name: 'Español', flag: flagOf('ES') },
  { code: 'pt_PT', locale: 'pt-PT', name: 'Português', flag: flagOf('PT') },
  { code: 'ru_RU', locale: 'ru-RU', name: 'Русский', flag: flagOf('RU') },
  { code: 'th', locale: 'th-TH', name: 'ไทย', flag: flagOf('TH') },
  { code: 'vi', locale: 'vi-VN', name: 'Tiếng Việt', flag: flagOf('VN') },
  { code: 'ms', locale: 'ms-MY', name: 'Bahasa Melayu', flag: flagOf('MY') },
] as const satisfies readonly LanguageRecord[];

export type LanguageCode = (typeof supportedLanguages)[number]['code'];

/** The record of a page language code. */
export function languageRecord(code: LanguageCode): LanguageRecord {
  const record = supportedLanguages.find((language) => language.code === code);
  if (!record) throw new Error(`No page language has the code ${code}`);
  return record;
}
