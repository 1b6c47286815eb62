import {
  deDE,
  esES,
  jaJP,
  koKR,
  msMS,
  ptPT,
  ruRU,
  thTH,
  viVN,
  zhCN,
  zhTW,
  type Localization,
} from '@mui/material/locale';
import type { LanguageCode } from '../i18n';

/** The component library's own texts per page language; English is its built-in default. */
export const muiLocales: Readonly<Partial<Record<LanguageCode, Localization>>> = {
  ko: koKR,
  ja_JP: jaJP,
  zh_CN: zhCN,
  zh_Hant: zhTW,
  de_DE: deDE,
  es_ES: esES,
  pt_PT: ptPT,
  ru_RU: ruRU,
  th: thTH,
  vi: viVN,
  ms: msMS,
};
