import BarChart from '@mui/icons-material/BarChart';
import Place from '@mui/icons-material/Place';
import Speed from '@mui/icons-material/Speed';
import SportsEsports from '@mui/icons-material/SportsEsports';
import type { SvgIconComponent } from '@mui/icons-material';
import { Box, Card, CardContent, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { SectionIcon } from './SectionIcon';

const features: readonly { readonly Icon: SvgIconComponent; readonly title: string; readonly text: string }[] = [
  {
    Icon: SportsEsports,
    title: '1. Select Game',
    text: 'Search for or select the desired game from the list on the home screen.',
  },
  {
    Icon: Place,
    title: '2. Select Server Location',
    text: 'When you select a game, a list of server locations will be displayed. Choose the server you want to test.',
  },
  {
    Icon: Speed,
    title: '3. Ping Measurement',
    text: 'When you select a server, ping measurement starts automatically. You can view results in real-time.',
  },
  {
    Icon: BarChart,
    title: '4. Analyze Results',
    text: 'You can check statistics such as average latency, standard deviation, and packet loss rate.',
  },
];

/** The four steps of a test: one column on narrow screens, two from the small breakpoint. */
export function FeatureCards() {
  const { t } = useTranslation();
  return (
    <Box component="section">
      <Typography variant="h5" component="h2" sx={{ mb: 2 }}>
        {t('Main Features')}
      </Typography>
      <Box
        data-testid="feature-grid"
        sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', sm: 'repeat(2, 1fr)' }, gap: 2 }}
      >
        {features.map(({ Icon, title, text }) => (
          <Card key={title}>
            <CardContent>
              <SectionIcon>
                <Icon />
              </SectionIcon>
              <Typography variant="subtitle1" component="h3" sx={{ fontWeight: 650, mt: 1.5, mb: 0.5 }}>
                {t(title)}
              </Typography>
              <Typography variant="body2" color="text.secondary">
                {t(text)}
              </Typography>
            </CardContent>
          </Card>
        ))}
      </Box>
    </Box>
  );
}
