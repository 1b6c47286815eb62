import CheckCircleOutline from '@mui/icons-material/CheckCircleOutlineRounded';
import { Box, Button, Paper, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink } from 'react-router';

export interface ReceiptViewProps {
  readonly reportId: string;
}

/** The service's receipt: the report id, selected as a whole on a click so it can be copied. */
export function ReceiptView({ reportId }: ReceiptViewProps) {
  const { t } = useTranslation();
  return (
    <Paper
      variant="outlined"
      role="status"
      sx={{
        p: { xs: '24px', sm: '32px' },
        display: 'flex',
        flexDirection: 'column',
        alignItems: 'flex-start',
        gap: '16px',
      }}
    >
      <CheckCircleOutline color="primary" sx={{ fontSize: 36 }} />
      <Box>
        <Typography variant="h5" component="h2">
          {t('Report received')}
        </Typography>
        <Typography color="text.secondary" sx={{ mt: '8px' }}>
          {t('Your report was sent privately to Orvanta support. Keep this receipt for reference.')}
        </Typography>
      </Box>
      <Box sx={{ width: '100%', p: '16px', borderRadius: 1, bgcolor: 'action.hover' }}>
        <Typography variant="overline" component="p" color="text.secondary">
          {t('Report ID')}
        </Typography>
        <Typography
          component="code"
          data-testid="report-id"
          sx={{ display: 'block', fontFamily: 'monospace', fontSize: 13, userSelect: 'all', overflowWrap: 'anywhere' }}
        >
          {reportId}
        </Typography>
      </Box>
      <Button variant="contained" component={RouterLink} to="/">
        {t('Back to games')}
      </Button>
    </Paper>
  );
}
