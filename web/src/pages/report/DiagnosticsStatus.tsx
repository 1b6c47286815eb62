import { Box, CircularProgress, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { RetryAlert } from '../../components';

export interface DiagnosticsStatusProps {
  readonly failed: boolean;
  /** The report's diagnostics as indented JSON; null before the first collection. */
  readonly preview: string | null;
  readonly onRetry: () => void;
}

/** Exactly one of: the failed-collection alert, the collapsed preview, or the loading row. */
export function DiagnosticsStatus({ failed, preview, onRetry }: DiagnosticsStatusProps) {
  const { t } = useTranslation();
  if (failed) {
    return <RetryAlert onRetry={onRetry}>{t('Could not collect diagnostics.')}</RetryAlert>;
  }
  if (preview !== null) {
    return (
      <Box
        component="details"
        sx={{
          border: 1,
          borderColor: 'divider',
          borderRadius: 1,
          '& > summary': { cursor: 'pointer', px: '16px', py: '10px', typography: 'body2', fontWeight: 600 },
        }}
      >
        <summary>{t('Preview diagnostic information')}</summary>
        <Box
          component="pre"
          sx={{
            m: 0,
            px: '16px',
            pb: '12px',
            fontSize: 11,
            whiteSpace: 'pre-wrap',
            wordBreak: 'break-word',
            maxHeight: 240,
            overflow: 'auto',
          }}
        >
          {preview}
        </Box>
      </Box>
    );
  }
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: '12px' }}>
      <CircularProgress size={18} />
      <Typography variant="body2" color="text.secondary">
        {t('Loading...')}
      </Typography>
    </Box>
  );
}
