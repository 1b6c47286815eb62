import InfoOutlined from '@mui/icons-material/InfoOutlined';
import { Box, Paper, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { TranslatedMarkup } from '../../components';

const recommendationKeys = [
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)',
  '<strong>11-25:</strong> Balanced performance',
  '<strong>26-40:</strong> Fast measurement, high resource usage',
  '<strong>41-50:</strong> Maximum speed, very high resource usage',
];

/** What each range of concurrent pings means, the range in bold. */
export function RecommendationsBox() {
  const { t } = useTranslation();
  return (
    <Paper variant="outlined" sx={{ bgcolor: 'action.hover', p: 2 }}>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, mb: 1.5 }}>
        <InfoOutlined color="info" fontSize="small" />
        <Typography variant="subtitle2" component="h3">
          {t('Recommendations')}
        </Typography>
      </Box>
      {recommendationKeys.map((key, index) => (
        <Typography
          key={key}
          variant="body2"
          sx={{ mb: index < recommendationKeys.length - 1 ? 2 : 0 }}
        >
          {'• '}
          <TranslatedMarkup i18nKey={key} />
        </Typography>
      ))}
    </Paper>
  );
}
