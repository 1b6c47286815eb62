import { useCallback, useEffect, useMemo, useState, type ReactNode } from 'react';
import { readStored, writeStored } from '../data/storage';
import { ThemeModeContext, type ThemeMode } from './themeMode';

const storageKey = 'theme';

function storedMode(): ThemeMode {
  return readStored(storageKey) === 'dark' ? 'dark' : 'light';
}

/** Holds the theme mode; every value is stored and mirrored on `html` at once. */
export function ThemeProvider({ children }: { readonly children: ReactNode }) {
  const [theme, setTheme] = useState<ThemeMode>(storedMode);

  useEffect(() => {
    document.documentElement.setAttribute('data-theme', theme);
    writeStored(storageKey, theme);
  }, [theme]);

  const toggleTheme = useCallback(() => {
    setTheme((mode) => (mode === 'light' ? 'dark' : 'light'));
  }, []);
  const value = useMemo(() => ({ theme, toggleTheme }), [theme, toggleTheme]);

  return <ThemeModeContext value={value}>{children}</ThemeModeContext>;
}
