import SearchIcon from '@mui/icons-material/Search';
import { Paper, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';

/** No hint matches: either nothing was searched yet or the search found nothing. */
export function NoHintsFound({ searching }: { readonly searching: boolean }) {
  const { t } = useTranslation();
  return (
    <Paper
      elevation={0}
      sx={{
        p: '48px',
        textAlign: 'center',
        bgcolor: 'background.default',
        borderRadius: '24px',
        border: 1,
        borderColor: 'divider',
      }}
    >
      <SearchIcon sx={{ fontSize: 64, color: 'text.disabled' }} />
      <Typography variant="h6" component="p" sx={{ mt: '12px' }}>
        {searching ? t('No destinations found') : t('Enter a search term')}
      </Typography>
      <Typography color="text.secondary" sx={{ mt: '4px' }}>
        {searching ? t('Try a different search term') : t('You can search by location name or region')}
      </Typography>
    </Paper>
  );
}
