import BugReportOutlined from '@mui/icons-material/BugReportOutlined';
import { Box, Button, CircularProgress, Container, Paper, Typography } from '@mui/material';
import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink, useLocation, useParams } from 'react-router';
import { PageHeader, pingTestPath } from '../../components';
import { useItems } from '../../data';
import { estimateOpportunity } from './estimateOpportunity';
import { PingStatisticsView } from './PingStatistics';
import { pingStatistics } from './pingStatistics';
import { pingReportState } from './reportState';
import { RouteEstimates } from './RouteEstimates';
import { RttChart } from './RttChart';
import { usePingLoop } from './usePingLoop';
import { useRouteEstimate } from './useRouteEstimate';
import { VpnOpportunityCard } from './VpnOpportunityCard';

/** What the destinations page hands over; anything else in the router state is ignored. */
function manualEntry(state: unknown): { readonly fromManual: boolean; readonly location: string } {
  const { fromManual, location } = (typeof state === 'object' && state !== null ? state : {}) as Record<
    string,
    unknown
  >;
  return { fromManual: fromManual === true, location: typeof location === 'string' ? location : '' };
}

function MessagePanel({ text }: { readonly text: string }) {
  return (
    <Container maxWidth="lg">
      <Paper variant="outlined" sx={{ p: '40px', textAlign: 'center', bgcolor: 'background.default' }}>
        <Typography>{text}</Typography>
      </Paper>
    </Container>
  );
}

/** The live test of one game server: probes, statistics, chart and the route estimates. */
export function PingTestPage() {
  const { iid = '', rid = '' } = useParams();
  const { fromManual, location } = manualEntry(useLocation().state);
  const { items, loading } = useItems();
  const { t, i18n } = useTranslation();
  const item = items.find((candidate) => candidate.iid === Number(iid));
  const destination = item?.destinations.find((candidate) => candidate.rid === Number(rid));

  const samples = usePingLoop(destination, i18n.language);
  const estimate = useRouteEstimate(iid, rid);
  const statistics = useMemo(() => pingStatistics(samples), [samples]);
  const opportunity = useMemo(
    () => estimateOpportunity(statistics.mean, estimate.routes),
    [statistics.mean, estimate.routes],
  );

  if (loading) {
    return (
      <Box sx={{ display: 'flex', justifyContent: 'center', py: 8 }}>
        <CircularProgress size={48} />
      </Box>
    );
  }
  if (fromManual && !destination) return <MessagePanel text={t('Destination not found.')} />;
  if (!item || !destination) return <MessagePanel text={t('Item not found.')} />;

  const reportState = pingReportState(
    pingTestPath(iid, rid),
    item,
    destination,
    samples,
    estimate.routes,
    estimate.error,
  );
  return (
    <Container maxWidth="lg" className="page-enter">
      <PageHeader
        eyebrow={t('Connection test')}
        title={fromManual ? location || destination.location || t('Destinations') : item.name}
        description={fromManual ? t('Destination-based ping test') : destination.location}
        action={
          <Button
            variant="outlined"
            size="small"
            startIcon={<BugReportOutlined />}
            component={RouterLink}
            to="/report-problem"
            state={reportState}
          >
            {t('Report a problem')}
          </Button>
        }
      />
      {opportunity ? <VpnOpportunityCard opportunity={opportunity} /> : null}
      <PingStatisticsView statistics={statistics} />
      <RttChart samples={samples} />
      <RouteEstimates estimate={estimate} />
    </Container>
  );
}
