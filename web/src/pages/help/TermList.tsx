import { Box, Divider, List, ListItem, ListItemText } from '@mui/material';
import { Fragment, type ReactNode } from 'react';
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
        <Fragment key={term}>
          {index > 0 ? <Divider component="li" /> : null}
          <ListItem disableGutters>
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
        </Fragment>
      ))}
    </List>
  );
}
