import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import PublicIcon from '@mui/icons-material/Public';
import { Box, IconButton, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink } from 'react-router';
import { destinationsPath } from './destinationsPath';

/** The way to the destinations page for a game the catalogue lacks. */
export function LibraryFooter() {
  const { t } = useTranslation();
  return (
    <Box
      sx={{
        display: 'flex',
        alignItems: 'center',
        gap: '12px',
        mt: '32px',
        pt: '20px',
        borderTop: 1,
        borderColor: 'divider',
      }}
    >
      <PublicIcon sx={{ color: 'primary.main', fontSize: 22 }} />
      <Box sx={{ flex: 1, minWidth: 0 }}>
        <Typography variant="body2" sx={{ fontWeight: 700 }}>
          {t("Can't find your game?")}
        </Typography>
        <Typography variant="body2" color="text.secondary">
          {t('You can perform direct ping tests based on destinations')}
        </Typography>
      </Box>
      <IconButton component={RouterLink} to={destinationsPath} size="small" aria-label={t('Browse destinations')}>
        <ArrowForwardIcon fontSize="small" />
      </IconButton>
    </Box>
  );
}
