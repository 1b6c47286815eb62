import { alpha, type PaletteOptions } from '@mui/material/styles';
import type { ThemeMode } from './themeMode';

interface ModeColours {
  readonly primary: string;
  readonly primaryContrast: string;
  readonly secondary: string;
  readonly background: string;
  readonly paper: string;
  readonly text: string;
  readonly textSecondary: string;
  readonly divider: string;
  readonly warning: string;
  readonly error: string;
  readonly info: string;
}

const colours: Readonly<Record<ThemeMode, ModeColours>> = {
  light: {
    primary: '#247652',
    primaryContrast: '#ffffff',
    secondary: '#5f7283',
    background: '#f5f6f3',
    paper: '#ffffff',
    text: '#202d25',
    textSecondary: '#68756c',
    divider: '#e2e7e1',
    warning: '#a96719',
    error: '#c34941',
    info: '#476c8a',
  },
  dark: {
    primary: '#80d4ae',
    primaryContrast: '#10271d',
    secondary: '#9bacbd',
    background: '#111815',
    paper: '#1a231e',
    text: '#eef3ed',
    textSecondary: '#a5b3a9',
    divider: '#2b3832',
    warning: '#edb76e',
    error: '#f18d87',
    info: '#98bcd9',
  },
};

/** The colours of a mode that the component overrides use as well. */
export function modeColours(mode: ThemeMode): ModeColours {
  return colours[mode];
}

export function paletteFor(mode: ThemeMode): PaletteOptions {
  const c = colours[mode];
  return {
    mode,
    primary: { main: c.primary, contrastText: c.primaryContrast },
    secondary: { main: c.secondary },
    background: { default: c.background, paper: c.paper },
    text: { primary: c.text, secondary: c.textSecondary },
    divider: c.divider,
    success: { main: c.primary },
    warning: { main: c.warning },
    error: { main: c.error },
    info: { main: c.info },
    action: { hover: alpha(c.primary, 0.055), selected: alpha(c.primary, 0.1) },
  };
}
