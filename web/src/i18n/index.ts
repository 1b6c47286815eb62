export { supportedLanguages, type LanguageCode, type LanguageRecord } from './languages';
export { localeFor, normalizeLanguage } from './languageTags';
export { formatNumber } from './formatNumber';
export { i18n } from './instance';
