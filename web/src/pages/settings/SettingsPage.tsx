import { Stack } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { PageHeader, StaticPageContainer } from '../../components';
import { ConcurrencyCard } from './ConcurrencyCard';
import { LanguageCard } from './LanguageCard';

/** The page language and the number of concurrent pings of the relay measurement. */
export function SettingsPage() {
  const { t } = useTranslation();
  return (
    <StaticPageContainer>
      <PageHeader
        eyebrow={t('Preferences')}
        title={t('Settings')}
        description={t('Customize application behavior')}
      />
      <Stack spacing={3}>
        <LanguageCard />
        <ConcurrencyCard />
      </Stack>
    </StaticPageContainer>
  );
}
