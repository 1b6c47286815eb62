import { Alert, Box, Button, Chip, CircularProgress, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { PageHeader, pingTestPath, SearchField, StaticPageContainer, useStoredSearchTerm } from '../../components';
import type { DestinationHint } from '../../data';
import { HintList } from './HintList';
import { matchHints } from './hintSearch';
import { NoHintsFound } from './NoHintsFound';
import { useDestinationHints } from './useDestinationHints';

/** The destination hints, searchable by location, each leading straight to a live ping test. */
export function DestinationsPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { hints, loading, error, retry } = useDestinationHints();
  const [term, setTerm] = useStoredSearchTerm('searchTermManual');
  const matches = matchHints(hints, term);
  const searching = term !== '';

  const open = (hint: DestinationHint) => {
    console.log('Hint clicked:', hint);
    void navigate(pingTestPath(hint.iid, hint.rid), {
      state: { fromManual: true, location: hint.location },
    });
  };

  const results = () => {
    if (loading) {
      return (
        <Box sx={{ display: 'flex', justifyContent: 'center', py: '64px' }}>
          <CircularProgress size={48} />
        </Box>
      );
    }
    if (matches.length === 0) return <NoHintsFound searching={searching} />;
    return (
      <>
        <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', gap: '12px', mb: '12px' }}>
          <Typography color="text.secondary">{t('{{count}} destinations', { count: matches.length })}</Typography>
          {searching ? (
            <Chip
              variant="outlined"
              color="primary"
              label={t('Searching "{{term}}"', { term })}
              onDelete={() => {
                setTerm('');
              }}
              sx={{ maxWidth: '60%' }}
            />
          ) : null}
        </Box>
        <HintList hints={matches} onOpen={open} />
      </>
    );
  };

  return (
    <StaticPageContainer>
      <PageHeader
        eyebrow={t('Destinations')}
        title={t('Destination-based Ping Test')}
        description={t('Search for destinations you want to connect to and measure ping')}
      />
      <Box sx={{ mb: '24px' }}>
        <SearchField value={term} onChange={setTerm} placeholder={t('Search by destination name or region...')} />
      </Box>
      {error ? (
        <Alert
          severity="error"
          sx={{ mb: '24px' }}
          action={
            loading ? null : (
              <Button color="inherit" size="small" onClick={retry}>
                {t('Retry')}
              </Button>
            )
          }
        >
          {t('Could not load destinations. Check your connection and try again.')}
        </Alert>
      ) : null}
      {results()}
    </StaticPageContainer>
  );
}
