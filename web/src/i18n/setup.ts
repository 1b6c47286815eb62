import i18next, { type i18n } from 'i18next';
import { initReactI18next } from 'react-i18next';
import { readStored, writeStored } from '../data/storage';
import { localeFor, normalizeLanguage } from './languageTags';
import { translationTables } from './tables';
import { formatValue } from './valueFormatter';

const storageKey = 'language';

function showLanguage(code: string): void {
  writeStored(storageKey, code);
  document.documentElement.lang = localeFor(code);
}

/**
 * Creates the page's translation service, synchronously, in the stored language. Runs once at
 * load, before anything renders; the language-change subscription made here runs before any
 * component's own reaction to a change.
 */
export function setUpLocalisation(): i18n {
  const startLanguage = normalizeLanguage(readStored(storageKey));
  const instance = i18next.createInstance();
  instance
    .use({
      type: 'formatter',
      init: () => undefined,
      add: () => undefined,
      addCached: () => undefined,
      // A value that was not passed stays missing, so its placeholder is not written as "undefined".
      format: (value: unknown, _format: unknown, lng: string | undefined) =>
        value === undefined ? undefined : formatValue(value, lng, startLanguage),
    })
    .use(initReactI18next)
    .init({
      resources: Object.fromEntries(
        Object.entries(translationTables).map(([code, table]) => [code, { translation: table }]),
      ),
      lng: startLanguage,
      fallbackLng: 'en',
      keySeparator: false,
      nsSeparator: false,
      initAsync: false,
      interpolation: { escapeValue: false, alwaysFormat: true },
      react: { useSuspense: false },
    })
    .catch((error: unknown) => {
      console.error('Localisation set-up failed', error);
    });
  document.documentElement.lang = localeFor(instance.language);
  writeStored(storageKey, startLanguage);
  instance.on('languageChanged', showLanguage);
  return instance;
}
