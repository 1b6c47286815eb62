import CloseIcon from '@mui/icons-material/Close';
import NorthEast from '@mui/icons-material/NorthEast';
import Public from '@mui/icons-material/Public';
import {
  Box,
  Divider,
  Drawer,
  IconButton,
  Link,
  List,
  ListItem,
  ListItemButton,
  ListItemIcon,
  ListItemText,
  Typography,
} from '@mui/material';
import { useId } from 'react';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink, useLocation } from 'react-router';
import { BrandLink, ThemeToggle } from '../components';
import { navigationEntries } from './navigationEntries';

export interface NavigationDrawerProps {
  readonly open: boolean;
  readonly onClose: () => void;
}

/** The temporary drawer at the left edge: brand, the page links, a promotion card and a footer. */
export function NavigationDrawer({ open, onClose }: NavigationDrawerProps) {
  const { t } = useTranslation();
  const { pathname } = useLocation();
  // The drawer is a dialog named by the product name it shows.
  const nameId = useId();
  return (
    <Drawer
      anchor="left"
      open={open}
      onClose={onClose}
      slotProps={{
        paper: { id: 'navigation-drawer', 'aria-labelledby': nameId, sx: { width: '264px', borderRadius: 0 } },
      }}
    >
      <Box sx={{ display: 'flex', flexDirection: 'column', minHeight: '100%', px: '16px', py: '24px' }}>
        <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', px: '8px', mb: '40px' }}>
          <BrandLink onClick={onClose} nameId={nameId} />
          <IconButton size="small" aria-label={t('Close menu')} onClick={onClose}>
            <CloseIcon fontSize="small" />
          </IconButton>
        </Box>
        <Typography variant="overline" component="p" color="text.secondary" sx={{ px: '12px', mb: '8px' }}>
          {t('Workspace')}
        </Typography>
        <nav aria-label={t('Main navigation')}>
          <List disablePadding>
            {navigationEntries.map(({ label, path, Icon, isActive }) => {
              const active = isActive(pathname);
              return (
                <ListItem key={path} disablePadding>
                  <ListItemButton
                    component={RouterLink}
                    to={path}
                    selected={active}
                    {...(active ? { 'aria-current': 'page' as const } : {})}
                    onClick={onClose}
                    sx={{
                      minHeight: '44px',
                      borderRadius: '9px',
                      px: '12px',
                      mb: '4px',
                      color: active ? 'primary.main' : 'text.secondary',
                    }}
                  >
                    <ListItemIcon sx={{ minWidth: '32px', color: 'inherit' }}>
                      <Icon sx={{ fontSize: 20 }} />
                    </ListItemIcon>
                    <ListItemText
                      primary={t(label)}
                      slotProps={{ primary: { sx: { fontSize: '0.8125rem', fontWeight: active ? 650 : 500 } } }}
                    />
                  </ListItemButton>
                </ListItem>
              );
            })}
          </List>
        </nav>
        <Box sx={{ mt: 'auto', pt: '40px' }}>
          <Box sx={{ bgcolor: 'action.hover', p: '14px', borderRadius: '10px', mb: '16px' }}>
            <Public color="primary" sx={{ fontSize: 20 }} />
            <Typography variant="subtitle2">{t('A better route starts here.')}</Typography>
            <Typography variant="caption" component="p" color="text.secondary" sx={{ lineHeight: 1.6 }}>
              {t('Measure your connection before your next game.')}
            </Typography>
            <Link
              component={RouterLink}
              to="/help"
              onClick={onClose}
              underline="none"
              sx={{
                display: 'inline-flex',
                alignItems: 'center',
                gap: '8px',
                mt: '12px',
                fontSize: '12px',
                fontWeight: 600,
                color: 'primary.main',
              }}
            >
              {t('Quick Start')}
              <NorthEast sx={{ fontSize: 14 }} />
            </Link>
          </Box>
          <Divider />
          <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', pt: '16px' }}>
            <Typography variant="caption" color="text.secondary">
              {t('Orvanta Networks')}
            </Typography>
            <ThemeToggle />
          </Box>
        </Box>
      </Box>
    </Drawer>
  );
}
