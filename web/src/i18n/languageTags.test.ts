import { describe, expect, it } from 'vitest';
import { formatNumber } from './formatNumber';
import { localeFor, normalizeLanguage } from './languageTags';
import { supportedLanguages } from './languages';

describe('normalizeLanguage', () => {
  it.each([
    [undefined, 'en'],
    ['', 'en'],
    ['fr', 'en'],
    ['EN-gb', 'en'],
    ['de_DE', 'de_DE'],
    ['de-de', 'de_DE'],
    ['ko-KR', 'ko'],
    ['ms-MY', 'ms'],
    ['zh', 'zh_CN'],
    ['zh-SG', 'zh_CN'],
    ['zh-Hans', 'zh_CN'],
    ['zh-Hans-HK', 'zh_CN'],
    ['zh-TW', 'zh_Hant'],
    ['zh-hk', 'zh_Hant'],
    ['zh_MO', 'zh_Hant'],
    ['zh-Hant-TW', 'zh_Hant'],
    ['zh-Hant-HK', 'zh_Hant'],
    ['zh-twx', 'zh_CN'],
    ['pt-BR', 'pt_PT'],
    ['ja', 'ja_JP'],
    [' de', 'en'],
    ['de ', 'en'],
  ])('%j gives %s', (tag, code) => {
    expect(normalizeLanguage(tag)).toBe(code);
  });

  it('recognises every code and locale of its own list', () => {
    for (const language of supportedLanguages) {
      expect(normalizeLanguage(language.code)).toBe(language.code);
      expect(normalizeLanguage(language.locale)).toBe(language.code);
    }
  });
});

describe('localeFor', () => {
  it.each([
    ['zh_Hant', 'zh-Hant'],
    ['ru_RU', 'ru-RU'],
    ['vi', 'vi-VN'],
    ['xx-YY', 'en-US'],
    [undefined, 'en-US'],
  ])('%j gives %s', (tag, locale) => {
    expect(localeFor(tag)).toBe(locale);
  });
});

describe('formatNumber', () => {
  it.each([
    [1234.5, 'de_DE', undefined, '1.234,5'],
    [1234, 'en', 0, '1,234'],
    [12.345, 'en', undefined, '12.3'],
    [2, 'en', 2, '2.00'],
    [0.25, 'en', 1, '0.3'],
    [-0.25, 'en', 1, '-0.3'],
    [2.5, 'en', 0, '3'],
    [1234.56, 'ru_RU', 1, '1\u00a0234,6'],
  ])('%d in %s with %j digits gives %s', (value, language, digits, text) => {
    expect(formatNumber(value, language, digits)).toBe(text);
  });
});

describe('supportedLanguages', () => {
  it('lists the twelve languages in menu order with regional-indicator flags', () => {
    expect(supportedLanguages.map((language) => language.code)).toEqual([
      'ko', 'en', 'ja_JP', 'zh_CN', 'zh_Hant', 'de_DE', 'es_ES', 'pt_PT', 'ru_RU', 'th', 'vi', 'ms',
    ]);
    expect(supportedLanguages.find((language) => language.code === 'zh_Hant')?.flag).toBe('🇹🇼');
    expect(supportedLanguages.find((language) => language.code === 'en')?.flag).toBe('🇺🇸');
  });
});
