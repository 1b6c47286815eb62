import { Container, Fade, Stack } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { PageHeader } from '../../components';
import { ConcurrencyCard } from './ConcurrencyCard';
import { LanguageCard } from './LanguageCard';

/** The page language and the number of concurrent pings of the relay measurement. */
export function SettingsPage() {
  const { t } = useTranslation();
  return (
    <Fade in timeout={200}>
      <Container maxWidth="md" sx={{ py: 1 }}>
        <PageHeader
          eyebrow={t('Preferences')}
          title={t('Settings')}
          description={t('Customize application behavior')}
        />
        <Stack spacing={3}>
          <LanguageCard />
          <ConcurrencyCard />
        </Stack>
      </Container>
    </Fade>
  );
}
