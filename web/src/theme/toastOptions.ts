import type { Theme } from '@mui/material/styles';
import type { DefaultToastOptions } from 'react-hot-toast';

/** Toasts take the surface colours of the current theme. */
export function toastOptions(theme: Theme): DefaultToastOptions {
  return {
    style: {
      background: theme.palette.background.paper,
      color: theme.palette.text.primary,
      border: `1px solid ${theme.palette.divider}`,
      boxShadow: '0 8px 30px #00000014',
      fontSize: 13,
    },
  };
}
