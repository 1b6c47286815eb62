import { describe, expect, it } from 'vitest';
import type { LanguageCode } from './languages';
import { translationTables } from './tables';

const en = translationTables.en;
const pluralSuffix = /_(one|few|many|other)$/;
const countedKeys = ['{{count}} destinations', '{{count}} games', '{{count}} measurements'];
const languageNames = [
  'Deutsch', 'Español', 'Malay', 'Português', 'Tiếng Việt', 'Русский', 'ไทย', '日本語', '简体中文', '繁體中文',
];
const onlyInEnglishAndKorean = ['A faster route is available.', 'Estimated with Orvanta VPN'];

const pluralForms: Record<LanguageCode, string[]> = {
  en: ['one', 'other'],
  de_DE: ['one', 'other'],
  es_ES: ['one', 'many', 'other'],
  pt_PT: ['one', 'many', 'other'],
  ru_RU: ['one', 'few', 'many', 'other'],
  ko: ['other'],
  ja_JP: ['other'],
  zh_CN: ['other'],
  zh_Hant: ['other'],
  th: ['other'],
  vi: ['other'],
  ms: ['other'],
};

function placeholders(text: string): string[] {
  return [...text.matchAll(/\{\{(\w+)\}\}/g)].map((match) => match[1] ?? '').sort();
}

function markup(text: string): string[] {
  return [...text.matchAll(/<\/?\w+\s*\/?>/g)].map((match) => match[0]).sort();
}

const tables = Object.entries(translationTables) as [LanguageCode, Record<string, string>][];

describe.each(tables)('the %s table', (code, table) => {
  const keys = Object.keys(table);
  const bareKeys = keys.filter((key) => !pluralSuffix.test(key));

  it('has the key set of the English table', () => {
    const expected = Object.keys(en).filter((key) => !pluralSuffix.test(key));
    const wanted =
      code === 'en' || code === 'ko'
        ? expected
        : [...expected.filter((key) => !onlyInEnglishAndKorean.includes(key)), ...languageNames];
    expect([...bareKeys].sort()).toEqual([...wanted].sort());
  });

  it('has the plural entries of its language for every counted key', () => {
    const suffixed = keys.filter((key) => pluralSuffix.test(key)).sort();
    const wanted = countedKeys.flatMap((key) => pluralForms[code].map((form) => `${key}_${form}`));
    expect(suffixed).toEqual(wanted.sort());
  });

  it('keeps the placeholders, markup and line break of every key', () => {
    for (const [key, text] of Object.entries(table)) {
      const english = en[key] ?? key;
      expect.soft(placeholders(text), key).toEqual(placeholders(english));
      expect.soft(markup(text), key).toEqual(markup(english));
      expect.soft(text.split('\n').length, key).toBe(english.split('\n').length);
      expect.soft(text.trim(), key).not.toBe('');
    }
  });

  it('writes the names as the product does', () => {
    for (const name of [...languageNames, 'English', '한국어']) {
      if (name in table) expect(table[name]).toBe(name);
    }
    expect(table['Tarn Well']).toBe('Tarnwell');
    const vpn = table['Orvanta VPN'];
    if (code === 'ko') {
      expect(Object.values(table).join(' ')).not.toMatch(/Orvanta/);
    } else {
      expect(vpn ?? 'Orvanta VPN').toBe('Orvanta VPN');
      expect(table['Orvanta Networks']).toBe('Orvanta Networks');
    }
  });
});
