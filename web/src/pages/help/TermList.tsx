import { Box, List, ListItem, ListItemText } from '@mui/material';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';

export interface Term {
  /** Translation keys of the term and of what it means. */
  readonly term: string;
  readonly meaning: string;
  readonly icon?: ReactNode;
}

/** Terms with their meanings, one under the other, separated by dividers. */
export function TermList({ terms }: { readonly terms: readonly Term[] }) {
  const { t } = useTranslation();
  return (
    <List disablePadding>
      {terms.map(({ term, meaning, icon }, index) => (
        // The line between two terms is the item's own border: a list holds only its items.
        <ListItem key={term} disableGutters sx={index > 0 ? { borderTop: 1, borderColor: 'divider' } : {}}>
          <ListItemText
            primary={
              <Box component="span" sx={{ display: 'inline-flex', alignItems: 'center', gap: 0.75 }}>
                {icon}
                {t(term)}
              </Box>
            }
            secondary={t(meaning)}
            slotProps={{ primary: { sx: { fontWeight: 650 } } }}
          />
        </ListItem>
      ))}
    </List>
  );
}
