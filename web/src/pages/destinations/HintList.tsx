import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import LocationOnIcon from '@mui/icons-material/LocationOn';
import { Box, Card, List, ListItem, ListItemButton, Typography } from '@mui/material';
import type { DestinationHint } from '../../data';

export interface HintListProps {
  readonly hints: readonly DestinationHint[];
  readonly onOpen: (hint: DestinationHint) => void;
}

// The line between two rows, inset by 24 px on both sides, in a pixel of its own above the lower
// row: drawn by that row's item, since a list holds only its items.
const rowDivider = {
  pt: '1px',
  '&::before': {
    content: '""',
    position: 'absolute',
    top: 0,
    left: '24px',
    right: '24px',
    borderTop: 1,
    borderColor: 'divider',
  },
};

/** The matching hints, one button each. */
export function HintList({ hints, onOpen }: HintListProps) {
  return (
    <Card elevation={2} sx={{ borderRadius: '24px', overflow: 'hidden' }}>
      <List disablePadding>
        {hints.map((hint, index) => (
          <ListItem
            // A document may repeat a destination; the position keeps the keys apart.
            key={`${String(hint.iid)}/${String(hint.rid)}@${String(index)}`}
            disablePadding
            sx={index > 0 ? rowDivider : {}}
          >
            <ListItemButton
              onClick={() => {
                onOpen(hint);
              }}
              sx={{ py: '16px', px: '24px', gap: '16px', transition: 'all 0.2s', '&:hover': { bgcolor: 'action.hover' } }}
            >
              <LocationOnIcon color="primary" />
              <Typography sx={{ flex: 1, minWidth: 0, fontWeight: 500, fontSize: '1rem' }}>{hint.location}</Typography>
              <Box component="span" sx={{ display: 'flex', color: 'text.secondary' }}>
                <ArrowForwardIcon sx={{ fontSize: 18 }} />
              </Box>
            </ListItemButton>
          </ListItem>
        ))}
      </List>
    </Card>
  );
}
