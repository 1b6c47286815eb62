import { Box, Container, Paper, Skeleton, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { useParams } from 'react-router';
import { GameIcon, PageHeader } from '../../components';
import { useItems } from '../../data';
import { findGame, serverGroups } from './serverGroups';
import { ServerGroupList } from './ServerGroupList';

/** One game's official and private servers, derived from the route's id and the catalogue. */
export function GameServersPage() {
  const { t } = useTranslation();
  const { iid = '' } = useParams();
  const { items, loading } = useItems();

  if (loading) return <Skeleton variant="rounded" height={240} />;
  const game = findGame(items, iid);
  if (!game) {
    return (
      <Paper sx={{ p: '40px' }}>
        <Typography>{t('Item not found.')}</Typography>
      </Paper>
    );
  }

  return (
    <Container className="page-enter">
      <PageHeader
        eyebrow={t('Server selection')}
        title={game.name}
        description={t('Select a server location to start ping testing')}
        icon={
          <Box
            sx={{
              width: 48,
              height: 48,
              flexShrink: 0,
              p: '12px',
              display: 'flex',
              alignItems: 'center',
              justifyContent: 'center',
              borderRadius: '12px',
              bgcolor: 'action.selected',
            }}
          >
            <GameIcon src={game.icon_uri} size={24} fallbackSize={24} fallbackColor="primary.main" />
          </Box>
        }
      />
      {serverGroups(game).map((group) => (
        <ServerGroupList key={group.kind} group={group} routeIid={iid} />
      ))}
      {game.destinations.length === 0 ? (
        <Paper sx={{ p: '40px', textAlign: 'center' }}>
          <Typography color="text.secondary">{t('No servers available')}</Typography>
        </Paper>
      ) : null}
    </Container>
  );
}
