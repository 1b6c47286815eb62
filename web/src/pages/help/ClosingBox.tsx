import Info from '@mui/icons-material/Info';
import { Button, Paper, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink } from 'react-router';
import { TranslatedMarkup } from '../../components';

/** Where to turn when the guide is not enough: the support line and the problem report. */
export function ClosingBox() {
  const { t } = useTranslation();
  return (
    <Paper variant="outlined" sx={{ bgcolor: 'background.default', p: 3, textAlign: 'center' }}>
      <Info sx={{ fontSize: 32, color: 'text.secondary' }} />
      <Typography variant="body2" color="text.secondary" sx={{ mt: 1, mb: 2 }}>
        <TranslatedMarkup i18nKey="If you encounter problems or need additional help,<br />please contact Orvanta Networks support team." />
      </Typography>
      <Button variant="outlined" component={RouterLink} to="/report-problem">
        {t('Report a problem')}
      </Button>
    </Paper>
  );
}
