import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import LocationOnIcon from '@mui/icons-material/LocationOn';
import { Box, Card, Divider, List, ListItemButton, Typography } from '@mui/material';
import { Fragment } from 'react';
import type { DestinationHint } from '../../data';

export interface HintListProps {
  readonly hints: readonly DestinationHint[];
  readonly onOpen: (hint: DestinationHint) => void;
}

/** The matching hints, one button each. */
export function HintList({ hints, onOpen }: HintListProps) {
  return (
    <Card elevation={2} sx={{ borderRadius: '24px', overflow: 'hidden' }}>
      <List disablePadding>
        {hints.map((hint, index) => (
          // A document may repeat a destination; the position keeps the keys apart.
          <Fragment key={`${String(hint.iid)}/${String(hint.rid)}@${String(index)}`}>
            {index > 0 ? <Divider sx={{ mx: '24px' }} /> : null}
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
          </Fragment>
        ))}
      </List>
    </Card>
  );
}
