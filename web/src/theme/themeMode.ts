import { createContext, useContext } from 'react';

export type ThemeMode = 'light' | 'dark';

export interface ThemeModeValue {
  readonly theme: ThemeMode;
  readonly toggleTheme: () => void;
}

export const ThemeModeContext = createContext<ThemeModeValue | null>(null);

/** The light/dark mode of the page and the operation that flips it. */
export function useTheme(): ThemeModeValue {
  const value = useContext(ThemeModeContext);
  if (!value) throw new Error('useTheme must be used within a ThemeProvider');
  return value;
}
