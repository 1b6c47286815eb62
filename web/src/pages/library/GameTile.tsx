import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import { Box, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink } from 'react-router';
import { GameIcon, gameServersPath } from '../../components';
import type { Item } from '../../data';

/** One game of the grid, linking to its servers. */
export function GameTile({ game }: { readonly game: Item }) {
  const { t } = useTranslation();
  return (
    <Box
      component={RouterLink}
      to={gameServersPath(game.iid)}
      sx={{
        display: 'flex',
        alignItems: 'center',
        gap: '12px',
        minHeight: 84,
        p: '14px',
        textAlign: 'left',
        bgcolor: 'background.paper',
        border: 1,
        borderColor: 'divider',
        borderRadius: '11px',
        transition: 'border-color 150ms, background-color 150ms',
        '&:hover': {
          borderColor: 'primary.main',
          bgcolor: 'action.hover',
          '& .game-arrow': { color: 'primary.main' },
        },
      }}
    >
      <Box
        sx={{
          width: 44,
          height: 44,
          flexShrink: 0,
          display: 'flex',
          alignItems: 'center',
          justifyContent: 'center',
          bgcolor: 'action.hover',
          border: 1,
          borderColor: 'divider',
          borderRadius: '10px',
        }}
      >
        <GameIcon src={game.icon_uri} size={24} fallbackSize={22} />
      </Box>
      <Box sx={{ flex: 1, minWidth: 0 }}>
        <Typography variant="subtitle2" component="p" sx={{ lineHeight: 1.4 }}>
          {game.name}
        </Typography>
        <Typography color="text.secondary" sx={{ fontSize: 11 }}>
          {t('{{count}} destinations', { count: game.destinations.length })}
        </Typography>
      </Box>
      <ArrowForwardIcon className="game-arrow" sx={{ fontSize: 16, color: 'text.disabled', transition: 'color 150ms' }} />
    </Box>
  );
}
