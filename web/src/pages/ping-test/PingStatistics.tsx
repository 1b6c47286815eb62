import { Alert, Box, Typography } from '@mui/material';
import type { TFunction } from 'i18next';
import { useTranslation } from 'react-i18next';
import { StatTile } from '../../components';
import { formatNumber } from '../../i18n';
import type { PingSample } from './pingSample';
import type { PingStatistics } from './pingStatistics';

function currentDetail(last: PingSample | null, t: TFunction): string {
  if (last?.hasError) {
    const error = last.error ?? '';
    return t('Measurement failed: {{error}}', { error: error === '' ? t('Unknown error') : error });
  }
  return t(last?.rtt === undefined || last.rtt === null ? 'Measuring...' : 'Latest measurement');
}

/** The status dot and heading, the three tiles and the warning about failed probes. */
export function PingStatisticsView({ statistics }: { readonly statistics: PingStatistics }) {
  const { t, i18n } = useTranslation();
  const { last, mean, stdDev, validCount, verdict, failedCount, sampleCount, failedShare } = statistics;
  const lastFailed = last?.hasError === true;
  return (
    <>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: '10px', mb: '16px' }}>
        <Box
          data-testid="status-dot"
          aria-hidden
          sx={{
            width: '7px',
            height: '7px',
            borderRadius: '50%',
            flexShrink: 0,
            bgcolor: lastFailed ? 'warning.main' : 'primary.main',
          }}
        />
        <Typography variant="h6" component="h2">
          {t('Ping Results (Direct Connection)')}
        </Typography>
      </Box>
      <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', sm: 'repeat(3, 1fr)' }, gap: '16px', mb: '16px' }}>
        <StatTile
          label={t('Current RTT')}
          value={lastFailed ? null : (last?.rtt ?? null)}
          color={lastFailed ? 'error.main' : 'primary.main'}
          detail={currentDetail(last, t)}
        />
        <StatTile
          label={t('Average RTT')}
          value={mean}
          detail={validCount ? t('{{count}} measurements', { count: validCount }) : t('No data')}
        />
        <StatTile label={t('Std Dev')} value={stdDev} detail={t(verdict)} />
      </Box>
      {failedCount > 0 ? (
        <Alert severity="warning" sx={{ mb: '16px' }}>
          {t('{{failed}} of {{total}} recent measurements failed ({{percentage}}%)', {
            failed: failedCount,
            total: sampleCount,
            percentage: formatNumber(failedShare, i18n.language),
          })}
        </Alert>
      ) : null}
    </>
  );
}
