import type { LanguageCode } from '../i18n';

/** Font families for the scripts of some page languages, in order of preference. */
export const languageFonts: Readonly<Partial<Record<LanguageCode, readonly string[]>>> = {
  ko: ['Noto Sans KR', 'Noto Sans CJK KR', 'Malgun Gothic', 'Apple SD Gothic Neo'],
  ja_JP: ['Noto Sans JP', 'Noto Sans CJK JP', 'Yu Gothic', 'Hiragino Kaku Gothic ProN'],
  zh_CN: ['Noto Sans SC', 'Noto Sans CJK SC', 'Microsoft YaHei', 'PingFang SC'],
  zh_Hant: ['Noto Sans TC', 'Noto Sans CJK TC', 'Microsoft JhengHei', 'PingFang TC'],
  th: ['Noto Sans Thai', 'Leelawadee UI'],
};

/** The CSS font list of a page language: the common families around the language's own. */
export function fontFamilyFor(code: LanguageCode): string {
  const own = languageFonts[code] ?? ['Noto Sans'];
  return ['Inter', '-apple-system', 'BlinkMacSystemFont', '"Segoe UI"', ...own.map((f) => `"${f}"`), 'sans-serif'].join(
    ', ',
  );
}
