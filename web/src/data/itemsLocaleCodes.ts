import type { LanguageCode } from '../i18n';

/** The catalogue code (file name and cache keys) of each page language. */
export const itemsLocaleCodes: Readonly<Record<LanguageCode, string>> = {
  ko: 'ko',
  en: 'en',
  ja_JP: 'ja',
  zh_CN: 'zh',
  zh_Hant: 'zh-Hant',
  de_DE: 'de',
  es_ES: 'es',
  pt_PT: 'pt',
  ru_RU: 'ru',
  th: 'th',
  vi: 'vi',
  ms: 'ms',
};

/** The catalogue code of any language value; "en" for one that is no page language. */
export function catalogueCodeFor(language: string): string {
  return Object.hasOwn(itemsLocaleCodes, language) ? itemsLocaleCodes[language as LanguageCode] : 'en';
}
