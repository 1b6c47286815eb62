import { Alert, Button } from '@mui/material';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';

export interface RetryAlertProps {
  readonly children: ReactNode;
  readonly onRetry: () => void;
}

/** An error alert with a "Retry" button at its end. */
export function RetryAlert({ children, onRetry }: RetryAlertProps) {
  const { t } = useTranslation();
  return (
    <Alert
      severity="error"
      action={
        <Button color="inherit" size="small" onClick={onRetry}>
          {t('Retry')}
        </Button>
      }
    >
      {children}
    </Alert>
  );
}
