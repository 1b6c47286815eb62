import { Alert, Box, LinearProgress, Paper, Typography } from '@mui/material';
import { useId } from 'react';
import { useTranslation } from 'react-i18next';
import { formatNumber } from '../../i18n';
import { useMeasurementProgress, type PingProgress } from './useMeasurementProgress';

/** The relay measurement's progress panel, or its completion alert while that is open. */
export function MeasurementStatus() {
  const { t } = useTranslation();
  const { progress, completed, closeCompleted } = useMeasurementProgress();
  if (completed) {
    return (
      <Alert severity="success" onClose={closeCompleted} sx={{ mb: '24px' }}>
        {t('Latency measurement completed!')}
      </Alert>
    );
  }
  return progress ? <ProgressPanel progress={progress} /> : null;
}

function ProgressPanel({ progress }: { readonly progress: PingProgress }) {
  const { t, i18n } = useTranslation();
  const titleId = useId();
  const language = i18n.language;
  // The bar cannot go past its ends; the number line shows the figure as it came.
  const barValue = Math.min(100, Math.max(0, progress.percentage));
  const line = `${formatNumber(progress.completed, language, 0)} / ${formatNumber(progress.total, language, 0)} · ${formatNumber(progress.percentage, language, 1)}%`;
  return (
    <Paper variant="outlined" role="status" sx={{ p: '16px', mb: '24px' }}>
      <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'baseline', gap: '12px', mb: '10px' }}>
        <Typography id={titleId} variant="subtitle2">
          {t('Measuring latency to orvanta nodes')}
        </Typography>
        <Typography variant="subtitle2" color="primary" className="numeric" sx={{ flexShrink: 0 }}>
          {t('Round {{current}}/{{total}}', { current: progress.round, total: progress.total_rounds })}
        </Typography>
      </Box>
      <LinearProgress variant="determinate" value={barValue} aria-labelledby={titleId} />
      <Typography variant="caption" component="p" color="text.secondary" className="numeric" sx={{ mt: '8px' }}>
        {line}
      </Typography>
    </Paper>
  );
}
