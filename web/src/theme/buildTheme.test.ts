import { alpha, type Theme } from '@mui/material/styles';
import { describe, expect, it } from 'vitest';
import { buildTheme } from './buildTheme';

function bodyStyle(theme: Theme): Record<string, unknown> {
  const overrides = theme.components?.MuiCssBaseline?.styleOverrides as { body: Record<string, unknown> };
  return overrides.body;
}

function paginationLabels(theme: Theme) {
  const props = theme.components?.MuiPagination?.defaultProps ?? {};
  const label = props.getItemAriaLabel ?? (() => '');
  return {
    navigation: props['aria-label'],
    current: label('page', 1234, true),
    other: label('page', 2, false),
    ends: (['first', 'previous', 'next', 'last'] as const).map((type) => label(type, null, false)),
  };
}

describe('buildTheme', () => {
  it('gives Korean whole-word breaking, its fonts, the library texts and the page labels', () => {
    const theme = buildTheme('light', 'ko');
    expect(bodyStyle(theme)).toEqual({ overflowWrap: 'anywhere', wordBreak: 'keep-all' });
    expect(theme.typography.fontFamily).toBe(
      'Inter, -apple-system, BlinkMacSystemFont, "Segoe UI", "Noto Sans KR", "Noto Sans CJK KR", ' +
        '"Malgun Gothic", "Apple SD Gothic Neo", sans-serif',
    );
    expect(theme.components?.MuiAlert?.defaultProps?.closeText).toBe('닫기');
    // The page's own pagination labels win over the library's Korean ones.
    expect(paginationLabels(theme)).toEqual({
      navigation: '페이지 이동',
      current: '현재 페이지, 1,234',
      other: '2페이지로 이동',
      ends: ['첫 페이지', '이전 페이지', '다음 페이지', '마지막 페이지'],
    });
  });

  it.each([undefined, 'en', 'fr', 'EN-gb'])('treats %j as English', (language) => {
    const theme = buildTheme('light', language);
    expect(bodyStyle(theme).wordBreak).toBe('normal');
    expect(theme.typography.fontFamily).toBe(
      'Inter, -apple-system, BlinkMacSystemFont, "Segoe UI", "Noto Sans", sans-serif',
    );
    expect(theme.components?.MuiAlert?.defaultProps?.closeText).toBeUndefined();
    expect(paginationLabels(theme).current).toBe('Current page, 1,234');
  });

  it.each([
    { language: 'th', spacing: 0 },
    { language: 'th-TH', spacing: 0 },
    { language: 'en', spacing: '0.13em' },
    { language: 'ja_JP', spacing: '0.13em' },
  ])('spaces the overline letters by $spacing in $language', ({ language, spacing }) => {
    expect(buildTheme('light', language).typography.overline.letterSpacing).toBe(spacing);
  });

  it('normalises a language tag and follows the mode', () => {
    const theme = buildTheme('dark', 'zh-TW');
    expect(theme.palette.mode).toBe('dark');
    expect(theme.palette.primary.main).not.toBe(buildTheme('light', 'zh-TW').palette.primary.main);
    expect(theme.palette.action.hover).toBe(alpha(theme.palette.primary.main, 0.055));
    expect(theme.typography.fontFamily).toContain('"Noto Sans TC", "Noto Sans CJK TC"');
    expect(bodyStyle(theme).wordBreak).toBe('normal');
  });
});
