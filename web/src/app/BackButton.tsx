import ArrowBack from '@mui/icons-material/ArrowBack';
import { Box, IconButton } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { useLocation, useNavigate } from 'react-router';
import { backTarget } from './backNavigation';

export function BackButton() {
  const { t } = useTranslation();
  const location = useLocation();
  const navigate = useNavigate();
  return (
    <Box sx={{ mb: '16px' }}>
      <IconButton
        size="small"
        aria-label={t('Go back')}
        onClick={() => {
          void navigate(backTarget(location.pathname, location.state));
        }}
      >
        <ArrowBack fontSize="small" />
      </IconButton>
    </Box>
  );
}
