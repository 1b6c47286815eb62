import { createTheme, type Theme } from '@mui/material/styles';
import { i18n, normalizeLanguage } from '../i18n';
import { componentOverrides } from './componentOverrides';
import { muiLocales } from './muiLocales';
import { paginationDefaults } from './paginationDefaults';
import { paletteFor } from './palette';
import type { ThemeMode } from './themeMode';
import { typographyFor } from './typography';

/**
 * The component library's theme for a mode and a page language (any tag; normalised): the page's
 * palette, shape, type and overrides, then the library's texts of the language, then the
 * pagination labels of the page's tables (later parts win).
 */
export function buildTheme(mode: ThemeMode, language = 'en'): Theme {
  const code = normalizeLanguage(language);
  return createTheme(
    {
      palette: paletteFor(mode),
      shape: { borderRadius: 12 },
      typography: typographyFor(code),
      components: componentOverrides(mode, code),
    },
    muiLocales[code] ?? {},
    paginationDefaults(i18n.getFixedT(code)),
  );
}
