import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import LockIcon from '@mui/icons-material/Lock';
import PublicIcon from '@mui/icons-material/Public';
import { Box, Chip, List, ListItem, ListItemButton, Paper, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink } from 'react-router';
import { pingTestPath } from '../../components';
import { formatNumber } from '../../i18n';
import type { ServerGroup } from './serverGroups';

const groupTitles = { official: 'Official Servers', private: 'Private Servers' } as const;

export interface ServerGroupListProps {
  readonly group: ServerGroup;
  /** The game's id as the route wrote it: the ping test links keep it unchanged. */
  readonly routeIid: string;
}

/** One group of a game's servers, each row leading to its live ping test. */
export function ServerGroupList({ group, routeIid }: ServerGroupListProps) {
  const { t, i18n } = useTranslation();
  const GroupIcon = group.kind === 'official' ? PublicIcon : LockIcon;
  return (
    <Box component="section" sx={{ mb: '28px' }}>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: '10px', mb: '12px', color: 'primary.main' }}>
        <GroupIcon fontSize="small" />
        <Typography variant="h6" component="h2" sx={{ color: 'text.primary' }}>
          {t(groupTitles[group.kind])}
        </Typography>
        <Chip size="small" variant="outlined" label={formatNumber(group.destinations.length, i18n.language, 0)} />
      </Box>
      <Paper variant="outlined" sx={{ overflow: 'hidden' }}>
        <List disablePadding>
          {group.destinations.map((destination, index) => (
            <ListItem
              // A catalogue may repeat an id; the position keeps the keys apart.
              key={`${String(destination.rid)}@${String(index)}`}
              disablePadding
              sx={index > 0 ? { borderTop: 1, borderColor: 'divider' } : {}}
            >
              <ListItemButton
                component={RouterLink}
                to={pingTestPath(routeIid, destination.rid)}
                sx={{ py: '16px', px: '20px', gap: '16px' }}
              >
                <Box
                  sx={{
                    width: 34,
                    height: 34,
                    flexShrink: 0,
                    display: 'flex',
                    alignItems: 'center',
                    justifyContent: 'center',
                    bgcolor: 'action.hover',
                    borderRadius: '8px',
                    color: 'primary.main',
                  }}
                >
                  <PublicIcon sx={{ fontSize: 18 }} />
                </Box>
                <Typography sx={{ flex: 1, minWidth: 0, fontSize: 14, fontWeight: 600 }}>{destination.location}</Typography>
                <ArrowForwardIcon sx={{ fontSize: 18, color: 'text.secondary' }} />
              </ListItemButton>
            </ListItem>
          ))}
        </List>
      </Paper>
    </Box>
  );
}
