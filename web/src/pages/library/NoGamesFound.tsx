import SearchIcon from '@mui/icons-material/Search';
import { Button, Paper, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';

export interface NoGamesFoundProps {
  /** Offers "Clear search" when given. */
  readonly onClearSearch: (() => void) | null;
}

export function NoGamesFound({ onClearSearch }: NoGamesFoundProps) {
  const { t } = useTranslation();
  return (
    <Paper
      sx={{
        p: '40px',
        textAlign: 'center',
        border: '1px dashed',
        borderColor: 'divider',
        display: 'flex',
        flexDirection: 'column',
        alignItems: 'center',
        gap: '8px',
      }}
    >
      <SearchIcon sx={{ fontSize: 32, color: 'text.secondary' }} />
      <Typography variant="h6" component="p">
        {t('No games found')}
      </Typography>
      <Typography color="text.secondary">{t('Try a different search term')}</Typography>
      {onClearSearch ? (
        <Button variant="outlined" onClick={onClearSearch} sx={{ mt: '8px' }}>
          {t('Clear search')}
        </Button>
      ) : null}
    </Paper>
  );
}
