import { Box, Pagination, Skeleton } from '@mui/material';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import type { Item } from '../../data';
import { GameTile } from './GameTile';
import type { GamePage } from './libraryPaging';

const placeholderCount = 8;

function Grid({ label, children, wide }: { readonly label: string; readonly children: ReactNode; readonly wide: boolean }) {
  return (
    <Box
      role="list"
      aria-label={label}
      sx={{
        display: 'grid',
        gridTemplateColumns: { xs: '1fr', sm: 'repeat(2, 1fr)', ...(wide ? { xl: 'repeat(3, 1fr)' } : {}) },
        gap: '10px',
      }}
    >
      {children}
    </Box>
  );
}

/** The grid's stand-in while the catalogue loads. */
export function LoadingGrid() {
  const { t } = useTranslation();
  return (
    <Grid label={t('Loading...')} wide={false}>
      {Array.from({ length: placeholderCount }, (_, index) => (
        <Skeleton key={index} role="listitem" variant="rounded" height={84} />
      ))}
    </Grid>
  );
}

export interface GameGridProps {
  readonly page: GamePage;
  readonly onChoosePage: (page: number) => void;
}

/** The shown page's tiles, with the page control below when there is more than one page. */
export function GameGrid({ page, onChoosePage }: GameGridProps) {
  const { t } = useTranslation();
  return (
    <>
      <Grid label={t('Game library')} wide>
        {page.games.map((game: Item, index) => (
          // A catalogue may repeat an id; the position keeps the keys apart.
          <Box key={`${String(game.iid)}@${String(index)}`} role="listitem" sx={{ display: 'grid' }}>
            <GameTile game={game} />
          </Box>
        ))}
      </Grid>
      {page.pageCount > 1 ? (
        <Box sx={{ display: 'flex', justifyContent: 'center', mt: '24px' }}>
          <Pagination
            count={page.pageCount}
            page={page.shownPage}
            siblingCount={0}
            size="small"
            color="primary"
            onChange={(_event, chosen) => {
              onChoosePage(chosen);
            }}
          />
        </Box>
      ) : null}
    </>
  );
}
