import { Box, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { BannerDrawing } from './BannerDrawing';

/** The library's greeting: a two-line heading over a faint latency trace. */
export function WelcomeBanner() {
  const { t } = useTranslation();
  // The translation carries the heading's line break; a third part, if any, is not shown.
  const [firstLine, secondLine] = t('Check your ping before you play.').split('\n');
  return (
    <Box
      sx={{
        position: 'relative',
        overflow: 'hidden',
        bgcolor: '#19372b',
        color: '#f3f8ee',
        borderRadius: '16px',
        p: { xs: '24px', sm: '32px' },
        mb: '28px',
      }}
    >
      <BannerDrawing />
      <Box sx={{ position: 'relative', maxWidth: { xs: '100%', sm: '72%' } }}>
        <Typography variant="overline" component="p" sx={{ color: '#b5cbb9' }}>
          {t('Less guessing. Better gaming.')}
        </Typography>
        <Typography variant="h1" sx={{ fontSize: { xs: '1.85rem', sm: '2.25rem' }, my: '8px' }}>
          {firstLine}
          <br />
          <Box component="span" sx={{ color: '#c5e9a2' }}>
            {secondLine}
          </Box>
        </Typography>
        <Typography sx={{ color: '#c0d0c3', maxWidth: 330 }}>
          {t('Measure your game latency and compare routes with Orvanta VPN.')}
        </Typography>
      </Box>
    </Box>
  );
}
