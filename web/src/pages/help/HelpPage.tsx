import BarChart from '@mui/icons-material/BarChart';
import DarkModeOutlined from '@mui/icons-material/DarkModeOutlined';
import PlayArrow from '@mui/icons-material/PlayArrow';
import Search from '@mui/icons-material/Search';
import SettingsIcon from '@mui/icons-material/Settings';
import { Stack, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { PageHeader, StaticPageContainer } from '../../components';
import { ClosingBox } from './ClosingBox';
import { FeatureCards } from './FeatureCards';
import { HelpSection } from './HelpSection';
import { TermList, type Term } from './TermList';

const settingTerms: readonly Term[] = [
  {
    term: 'Concurrent Pings',
    meaning:
      'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.',
  },
  {
    term: 'Dark Mode',
    meaning: 'You can turn dark mode on or off from the menu.',
    icon: <DarkModeOutlined sx={{ fontSize: 16 }} />,
  },
];

const resultTerms: readonly Term[] = [
  {
    term: 'Average RTT (Average)',
    meaning: 'The average of all measured ping values. Lower values provide better gaming experience.',
  },
  {
    term: 'Standard Deviation (Std Dev)',
    meaning: 'Indicates the variability of ping values. Lower values indicate more stable connections.',
  },
  {
    term: 'Packet Loss Rate (Packet Loss)',
    meaning: 'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.',
  },
];

/** The fixed user guide, ending with the way to the problem report. */
export function HelpPage() {
  const { t } = useTranslation();
  return (
    <StaticPageContainer>
      <PageHeader
        eyebrow={t('Help')}
        title={t('Tarn Well User Guide')}
        description={t('A program to measure network latency to game servers')}
      />
      <Stack spacing={3}>
        <HelpSection icon={<PlayArrow />} title={t('Quick Start')} highlighted>
          <Typography variant="body2">
            {t(
              'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.',
            )}
          </Typography>
        </HelpSection>
        <FeatureCards />
        <HelpSection icon={<Search />} title={t('Search Feature')}>
          <Typography variant="body2" color="text.secondary">
            {t(
              'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.',
            )}
          </Typography>
        </HelpSection>
        <HelpSection icon={<SettingsIcon />} title={t('Settings')}>
          <TermList terms={settingTerms} />
        </HelpSection>
        <HelpSection icon={<BarChart />} title={t('Understanding Ping Results')}>
          <TermList terms={resultTerms} />
        </HelpSection>
        <ClosingBox />
      </Stack>
    </StaticPageContainer>
  );
}
