import { Box, CssBaseline, ThemeProvider as MuiThemeProvider } from '@mui/material';
import { useEffect, useMemo, useState } from 'react';
import { Toaster } from 'react-hot-toast';
import { useTranslation } from 'react-i18next';
import { useLocation } from 'react-router';
import { buildTheme, toastOptions, useTheme } from '../theme';
import { AppHeader } from './AppHeader';
import { AppRoutes } from './AppRoutes';
import { BackButton } from './BackButton';
import { hasBackButton } from './backNavigation';
import { NavigationDrawer } from './NavigationDrawer';
import { PageErrorBoundary } from './PageErrorBoundary';
import { useCatalogueLoad } from './useCatalogueLoad';
import { useNativeNavigation } from './useNativeNavigation';

/** The frame around every page: header, drawer, back button and the page of the route. */
export function App() {
  const { theme: mode } = useTheme();
  const { i18n } = useTranslation();
  const language = i18n.language;
  const theme = useMemo(() => buildTheme(mode, language), [mode, language]);
  const location = useLocation();

  // The drawer belongs to the history entry it was opened on: every new location closes it.
  const [drawerOpenAt, setDrawerOpenAt] = useState<string | null>(null);
  const drawerOpen = drawerOpenAt === location.key;
  const closeDrawer = () => {
    setDrawerOpenAt(null);
  };
  const toggleDrawer = () => {
    setDrawerOpenAt(drawerOpen ? null : location.key);
  };

  useEffect(() => {
    window.scrollTo(0, 0);
  }, [location.key]);

  useCatalogueLoad();
  useNativeNavigation();

  return (
    <MuiThemeProvider theme={theme}>
      <CssBaseline />
      <Toaster position="top-center" toastOptions={toastOptions(theme)} />
      <NavigationDrawer open={drawerOpen} onClose={closeDrawer} />
      <Box sx={{ minHeight: '100vh', display: 'flex', flexDirection: 'column' }}>
        <AppHeader drawerOpen={drawerOpen} onToggleDrawer={toggleDrawer} />
        <Box
          component="main"
          id="main-content"
          sx={{
            width: '100%',
            maxWidth: '1160px',
            mx: 'auto',
            px: { xs: '16px', sm: '32px', lg: '40px' },
            pt: { xs: '24px', sm: '32px' },
            pb: '40px',
            '& > .MuiContainer-root': { px: 0 },
          }}
        >
          {hasBackButton(location.pathname) ? <BackButton /> : null}
          <PageErrorBoundary location={location.pathname}>
            <AppRoutes />
          </PageErrorBoundary>
        </Box>
      </Box>
    </MuiThemeProvider>
  );
}
