import type { LanguageCode } from './languages';
import de_DE from './locales/de_DE';
import en from './locales/en';
import es_ES from './locales/es_ES';
import ja_JP from './locales/ja_JP';
import ko from './locales/ko';
import ms from './locales/ms';
import pt_PT from './locales/pt_PT';
import ru_RU from './locales/ru_RU';
import th from './locales/th';
import vi from './locales/vi';
import zh_CN from './locales/zh_CN';
import zh_Hant from './locales/zh_Hant';

export type TranslationTable = Readonly<Record<string, string>>;

/** The translation table of every page language, under its code. */
export const translationTables: Readonly<Record<LanguageCode, TranslationTable>> = {
  ko,
  en,
  ja_JP,
  zh_CN,
  zh_Hant,
  de_DE,
  es_ES,
  pt_PT,
  ru_RU,
  th,
  vi,
  ms,
};
