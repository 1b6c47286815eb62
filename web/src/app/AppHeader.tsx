import GraphicEq from '@mui/icons-material/GraphicEq';
import MenuIcon from '@mui/icons-material/Menu';
import { Box, IconButton, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { useLocation } from 'react-router';
import { BrandLink, ThemeToggle } from '../components';
import { headerTitleKey } from './headerTitle';

export interface AppHeaderProps {
  readonly drawerOpen: boolean;
  readonly onToggleDrawer: () => void;
}

export function AppHeader({ drawerOpen, onToggleDrawer }: AppHeaderProps) {
  const { t } = useTranslation();
  const { pathname } = useLocation();
  return (
    <Box
      component="header"
      sx={{
        height: '72px',
        px: { xs: '16px', sm: '32px' },
        borderBottom: 1,
        borderColor: 'divider',
        bgcolor: 'background.default',
        display: 'flex',
        alignItems: 'center',
        gap: '12px',
      }}
    >
      <IconButton
        aria-label={t('Open menu')}
        aria-expanded={drawerOpen}
        {...(drawerOpen ? { 'aria-controls': 'navigation-drawer' } : {})}
        onClick={onToggleDrawer}
      >
        <MenuIcon />
      </IconButton>
      <BrandLink />
      <Typography
        variant="body2"
        sx={{
          display: { xs: 'none', md: 'block' },
          fontWeight: 600,
          borderLeft: 1,
          borderColor: 'divider',
          pl: '16px',
        }}
      >
        {t(headerTitleKey(pathname))}
      </Typography>
      <Box sx={{ ml: 'auto', display: 'flex', alignItems: 'center', gap: '8px', color: 'text.secondary' }}>
        <GraphicEq color="primary" sx={{ fontSize: 18, display: { xs: 'none', sm: 'block' } }} />
        <Typography variant="caption" sx={{ display: { xs: 'none', sm: 'block' } }}>
          {t('Network diagnostics')}
        </Typography>
        <ThemeToggle />
      </Box>
    </Box>
  );
}
