import { Alert, Button } from '@mui/material';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';

export interface RetryAlertProps {
  readonly children: ReactNode;
  readonly onRetry: () => void;
  /** The button's translated text; "Retry" when not given. */
  readonly actionLabel?: string;
}

/** An error alert with a "Retry" button (or another action) at its end. */
export function RetryAlert({ children, onRetry, actionLabel }: RetryAlertProps) {
  const { t } = useTranslation();
  return (
    <Alert
      severity="error"
      action={
        <Button color="inherit" size="small" onClick={onRetry}>
          {actionLabel ?? t('Retry')}
        </Button>
      }
    >
      {children}
    </Alert>
  );
}
