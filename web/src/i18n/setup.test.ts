import { afterEach, describe, expect, it } from 'vitest';
import { setUpLocalisation } from './setup';

afterEach(() => {
  document.documentElement.lang = 'en';
});

describe('setUpLocalisation', () => {
  it('starts in the stored language, writes it back normalised and sets the page language', () => {
    localStorage.setItem('language', 'zh-TW');
    const i18n = setUpLocalisation();
    expect(i18n.language).toBe('zh_Hant');
    expect(localStorage.getItem('language')).toBe('zh_Hant');
    expect(document.documentElement.lang).toBe('zh-Hant');
  });

  it('starts in English when nothing or something unknown is stored', () => {
    expect(setUpLocalisation().language).toBe('en');
    localStorage.setItem('language', 'klingon');
    expect(setUpLocalisation().language).toBe('en');
    expect(localStorage.getItem('language')).toBe('en');
  });

  it('follows a change of language in storage and in the document', async () => {
    const i18n = setUpLocalisation();
    await i18n.changeLanguage('de_DE');
    expect(localStorage.getItem('language')).toBe('de_DE');
    expect(document.documentElement.lang).toBe('de-DE');
  });
});

describe('the lookup', () => {
  it('chooses plural entries by the language rules and formats counts in its locale', () => {
    const i18n = setUpLocalisation();
    const en = i18n.getFixedT('en');
    expect(en('{{count}} games', { count: 1 })).toBe('1 game');
    expect(en('{{count}} games', { count: 0 })).toBe('0 games');
    expect(en('{{count}} games', { count: 1234 })).toBe('1,234 games');
    const ko = i18n.getFixedT('ko');
    expect(ko('{{count}} games', { count: 1 })).toBe(ko('{{count}} games_other', { count: 1 }));
    const ru = i18n.getFixedT('ru_RU');
    const form = (count: number, suffix: string) => {
      expect(ru('{{count}} games', { count })).toBe(ru(`{{count}} games_${suffix}`, { count }));
    };
    [2, 3, 4, 22].forEach((count) => { form(count, 'few'); });
    [5, 11, 12, 20].forEach((count) => { form(count, 'many'); });
    [1, 21].forEach((count) => { form(count, 'one'); });
  });

  it('falls back to English, then to the key, and never escapes values', () => {
    const i18n = setUpLocalisation();
    const de = i18n.getFixedT('de_DE');
    expect(de('A faster route is available.')).toBe('A faster route is available.');
    expect(de('No such sentence: a.b')).toBe('No such sentence: a.b');
    expect(de('Measurement failed: {{error}}', { error: '<b>&</b>' })).toContain('<b>&</b>');
    expect(i18n.getFixedT('en')('Check your ping before you play.')).toBe('Check your ping.\nBefore you play.');
  });

  it('formats numeric values in the lookup language', () => {
    const i18n = setUpLocalisation();
    expect(i18n.getFixedT('de_DE')('Path #{{number}}', { number: 1234.5678 })).toContain('1.234,568');
  });

  it('leaves a placeholder whose value was not passed as it stands', () => {
    const en = setUpLocalisation().getFixedT('en');
    expect(en('Measurement failed: {{error}}')).toBe('Measurement failed: {{error}}');
    expect(en('Measurement failed: {{error}}', { error: null })).toBe('Measurement failed: null');
  });
});
