import { alpha, type Components, type Theme } from '@mui/material/styles';
import type { LanguageCode } from '../i18n';
import { modeColours } from './palette';
import type { ThemeMode } from './themeMode';

/** How the library's components look in the page (radii given as numbers are pixels here). */
export function componentOverrides(mode: ThemeMode, code: LanguageCode): Components<Theme> {
  const { primary, divider, paper, textSecondary } = modeColours(mode);
  return {
    MuiCssBaseline: {
      styleOverrides: {
        // Korean reads best when words stay whole; every script may still break anywhere at need.
        body: { overflowWrap: 'anywhere', wordBreak: code === 'ko' ? 'keep-all' : 'normal' },
      },
    },
    MuiPaper: { defaultProps: { elevation: 0 }, styleOverrides: { root: { backgroundImage: 'none' } } },
    MuiCard: {
      defaultProps: { elevation: 0 },
      styleOverrides: { root: { border: `1px solid ${divider}`, boxShadow: 'none' } },
    },
    MuiButton: {
      defaultProps: { disableElevation: true },
      styleOverrides: { root: { borderRadius: 9, padding: '9px 16px' } },
    },
    MuiButtonBase: {
      styleOverrides: {
        root: { '&.Mui-focusVisible': { outline: `3px solid ${alpha(primary, 0.6)}`, outlineOffset: 2 } },
      },
    },
    MuiIconButton: { styleOverrides: { root: { borderRadius: 9 } } },
    MuiOutlinedInput: {
      styleOverrides: {
        root: { backgroundColor: paper },
        notchedOutline: { borderColor: divider },
        input: { padding: '14px 16px' },
      },
    },
    MuiChip: {
      styleOverrides: {
        root: { borderRadius: 6, fontSize: '0.6875rem', fontWeight: 600, fontVariantNumeric: 'tabular-nums' },
      },
    },
    MuiAlert: { styleOverrides: { root: { borderRadius: 10 }, message: { minWidth: 0 } } },
    MuiTooltip: { styleOverrides: { tooltip: { borderRadius: 6 } } },
    MuiTableCell: {
      styleOverrides: {
        root: { borderColor: divider, fontSize: '0.8125rem' },
        head: { color: textSecondary, fontSize: '0.75rem' },
      },
    },
    MuiLinearProgress: {
      styleOverrides: { root: { height: 5, borderRadius: 5 }, bar: { borderRadius: 5 } },
    },
    MuiPaginationItem: { styleOverrides: { root: { borderRadius: 8 } } },
  };
}
