import ArrowForward from '@mui/icons-material/ArrowForward';
import NorthEast from '@mui/icons-material/NorthEast';
import { Alert, Box, Button, Card, CardContent, Typography } from '@mui/material';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { openUrl } from '../../bridge';
import { siteUrl } from '../../config';
import { formatNumber } from '../../i18n';
import type { VpnOpportunity } from './estimateOpportunity';

const titleId = 'vpn-opportunity-title';

function Figure({ caption, value, color }: { readonly caption: string; readonly value: string; readonly color?: string }) {
  return (
    <Box sx={{ minWidth: 0 }}>
      <Typography variant="caption" component="p" color="text.secondary">
        {caption}
      </Typography>
      <Box sx={{ display: 'flex', alignItems: 'baseline', gap: '4px' }}>
        <Typography component="span" className="numeric" sx={{ fontSize: '1.75rem', fontWeight: 650, color }}>
          {value}
        </Typography>
        <Typography component="span" variant="body2" color="text.secondary">
          ms
        </Typography>
      </Box>
    </Box>
  );
}

/** The estimated saving of the best route through the VPN, and the way to the maker's site. */
export function VpnOpportunityCard({ opportunity }: { readonly opportunity: VpnOpportunity }) {
  const { t, i18n } = useTranslation();
  const language = i18n.language;
  const [openFailed, setOpenFailed] = useState(false);
  const explore = () => {
    setOpenFailed(false);
    openUrl(siteUrl).catch(() => {
      setOpenFailed(true);
    });
  };
  return (
    <Card
      component="section"
      aria-labelledby={titleId}
      sx={{ bgcolor: 'action.hover', borderColor: 'primary.main', mb: '24px' }}
    >
      <CardContent sx={{ p: '24px', '&:last-child': { pb: '24px' } }}>
        <Typography variant="overline" component="p" color="primary">
          {t('Orvanta VPN')}
        </Typography>
        <Typography id={titleId} variant="h5" component="h2" sx={{ mb: '16px' }}>
          {t('{{percent}}% lower estimated ping', {
            percent: formatNumber(opportunity.improvementPercent, language),
          })}
        </Typography>
        <Box
          sx={{
            display: 'grid',
            gridTemplateColumns: '1fr auto 1fr',
            alignItems: 'center',
            gap: '16px',
            maxWidth: '520px',
            mb: '16px',
          }}
        >
          <Figure caption={t('Direct connection · measured')} value={formatNumber(opportunity.directRtt, language)} />
          <ArrowForward color="action" />
          <Figure
            caption={t('Orvanta VPN · estimated')}
            value={formatNumber(opportunity.vpnRtt, language)}
            color="primary.main"
          />
        </Box>
        <Typography variant="caption" component="p" color="text.secondary" sx={{ mb: '16px' }}>
          {t('Based on the best available route estimate. Actual latency may vary.')}
        </Typography>
        <Button variant="contained" endIcon={<NorthEast />} onClick={explore}>
          {t('Explore Orvanta VPN')}
        </Button>
        {openFailed ? (
          <Alert severity="error" sx={{ mt: '16px' }}>
            {t('Could not open your browser. Visit {{url}}.', { url: siteUrl })}
          </Alert>
        ) : null}
      </CardContent>
    </Card>
  );
}
