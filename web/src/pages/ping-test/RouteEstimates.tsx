import { Alert, Box, Button, Card, CircularProgress, Paper, Table, TableBody, TableCell, TableHead, TableRow, Typography } from '@mui/material';
import { memo } from 'react';
import { useTranslation } from 'react-i18next';
import { formatNumber } from '../../i18n';
import { RoutePathText } from './RoutePathText';
import { hasUnreliableRoute, routeMember, type RouteList } from './routePath';
import type { RouteEstimate } from './useRouteEstimate';

const figureCell = { whiteSpace: 'nowrap', fontVariantNumeric: 'tabular-nums' } as const;
const averageCell = { ...figureCell, color: 'primary.main', fontWeight: 700 } as const;
const deviationCell = { ...figureCell, color: 'text.secondary' } as const;

function milliseconds(value: unknown, language: string): string {
  return typeof value === 'number' ? `${formatNumber(value, language, 2)}\u00a0ms` : '—';
}

/** Drawn again only for a new route list, not for every new ping sample. */
const RouteTable = memo(function RouteTable({ routes }: { readonly routes: RouteList }) {
  const { t, i18n } = useTranslation();
  return (
    <Card>
      <Table size="small" aria-label={t('Ping Results (With Orvanta VPN)')}>
        <TableHead>
          <TableRow>
            <TableCell>{t('Path')}</TableCell>
            <TableCell align="right">{t('Average RTT')}</TableCell>
            <TableCell align="right">{t('Std Dev')}</TableCell>
          </TableRow>
        </TableHead>
        <TableBody>
          {routes.map((route, index) => (
            // The list is shown as received: its position is the only identity a route has.
            <TableRow key={index}>
              <TableCell component="th" scope="row">
                <Typography variant="caption" component="p" color="text.secondary">
                  {t('Path #{{number}}', { number: index + 1 })}
                </Typography>
                <Typography variant="body2">
                  <RoutePathText path={routeMember(route, 'path')} />
                </Typography>
              </TableCell>
              <TableCell align="right" sx={averageCell}>
                {milliseconds(routeMember(route, 'expected_rttavg'), i18n.language)}
              </TableCell>
              <TableCell align="right" sx={deviationCell}>
                {milliseconds(routeMember(route, 'expected_rttstd'), i18n.language)}
              </TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </Card>
  );
});

const panel = { p: '24px', border: 1, borderColor: 'divider', borderRadius: '12px' } as const;

/** The route estimates: one of the loading panel, the failure with "Retry", the table or "none". */
function RouteOutcome({ estimate }: { readonly estimate: RouteEstimate }) {
  const { t } = useTranslation();
  if (estimate.loading) {
    return (
      <Paper sx={{ ...panel, display: 'flex', alignItems: 'center', gap: '12px' }}>
        <CircularProgress size={20} />
        <Typography variant="body2">{t('Calculating optimal path...')}</Typography>
      </Paper>
    );
  }
  if (estimate.error) {
    return (
      <Alert
        severity="error"
        action={
          <Button color="inherit" size="small" onClick={estimate.retry}>
            {t('Retry')}
          </Button>
        }
      >
        {t('Could not calculate routes. Please try again.')}
      </Alert>
    );
  }
  if (estimate.routes.length) return <RouteTable routes={estimate.routes} />;
  return (
    <Paper sx={panel}>
      <Typography variant="body2" color="text.secondary">
        {t('No routes available.')}
      </Typography>
    </Paper>
  );
}

/** The section of estimates through the VPN, under its heading. */
export function RouteEstimates({ estimate }: { readonly estimate: RouteEstimate }) {
  const { t } = useTranslation();
  return (
    <Box component="section">
      <Typography variant="h6" component="h2" sx={{ mb: '16px' }}>
        {t('Ping Results (With Orvanta VPN)')}
      </Typography>
      {hasUnreliableRoute(estimate.routes) ? (
        <Alert severity="warning" sx={{ mb: '16px' }}>
          {t('Shortest path calculation results are unreliable')}
        </Alert>
      ) : null}
      <RouteOutcome estimate={estimate} />
    </Box>
  );
}
