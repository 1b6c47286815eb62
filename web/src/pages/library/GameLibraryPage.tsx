import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import SportsEsportsIcon from '@mui/icons-material/SportsEsports';
import { Box, Button, Chip, Container, Typography } from '@mui/material';
import { useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink } from 'react-router';
import { RetryAlert, SearchField, useStoredSearchTerm } from '../../components';
import { useItems } from '../../data';
import { destinationsPath } from './destinationsPath';
import { GameGrid, LoadingGrid } from './GameGrid';
import { LibraryFooter } from './LibraryFooter';
import { matchGames, pageOf } from './libraryPaging';
import { MeasurementStatus } from './MeasurementStatus';
import { NoGamesFound } from './NoGamesFound';
import { WelcomeBanner } from './WelcomeBanner';

/** Where the window scrolls when a page of the grid is chosen: just above the grid. */
const gridScrollTop = 300;

/** The game catalogue as a searchable, paged grid, with the relay measurement's progress. */
export function GameLibraryPage() {
  const { t } = useTranslation();
  const { items, loading, error, refetchItems } = useItems();
  const [term, setStoredTerm] = useStoredSearchTerm('searchTerm');
  const [chosenPage, setChosenPage] = useState(1);

  const matches = useMemo(() => matchGames(items, term), [items, term]);
  const page = pageOf(matches, chosenPage);

  // Every new term starts again from the first page.
  const setTerm = (next: string) => {
    setStoredTerm(next);
    setChosenPage(1);
  };
  const choosePage = (chosen: number) => {
    setChosenPage(chosen);
    window.scrollTo({ top: gridScrollTop, behavior: 'smooth' });
  };

  const content = () => {
    if (error) {
      return (
        <RetryAlert onRetry={refetchItems}>
          {t('Could not load games. Check your connection and try again.')}
        </RetryAlert>
      );
    }
    if (loading) return <LoadingGrid />;
    if (matches.length > 0) return <GameGrid page={page} onChoosePage={choosePage} />;
    return (
      <NoGamesFound
        onClearSearch={
          term
            ? () => {
                setTerm('');
              }
            : null
        }
      />
    );
  };

  return (
    <Container className="page-enter">
      <WelcomeBanner />
      <MeasurementStatus />
      <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', gap: '12px', mb: '16px' }}>
        <Typography variant="h5" component="h2">
          {t('Game library')}
        </Typography>
        <Button
          component={RouterLink}
          to={destinationsPath}
          size="small"
          endIcon={<ArrowForwardIcon />}
          sx={{ fontSize: 12 }}
        >
          {t('Browse destinations')}
        </Button>
      </Box>
      <SearchField value={term} onChange={setTerm} placeholder={t('Search by game name...')} />
      <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', gap: '12px', my: '16px' }}>
        <Typography variant="caption" color="text.secondary" aria-live="polite">
          {loading ? t('Loading...') : t('{{count}} games', { count: matches.length })}
        </Typography>
        <Chip size="small" variant="outlined" icon={<SportsEsportsIcon />} label={t('Select Game')} />
      </Box>
      {content()}
      <LibraryFooter />
    </Container>
  );
}
