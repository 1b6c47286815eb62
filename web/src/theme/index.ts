export { ThemeProvider } from './ThemeProvider';
export { useTheme, type ThemeMode, type ThemeModeValue } from './themeMode';
export { buildTheme } from './buildTheme';
export { languageFonts } from './languageFonts';
export { muiLocales } from './muiLocales';
export { toastOptions } from './toastOptions';
