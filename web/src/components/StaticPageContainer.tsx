import { Container, Fade } from '@mui/material';
import type { ReactNode } from 'react';

/** The medium-width column of a page that only shows and sets things, faded in over 200 ms. */
export function StaticPageContainer({ children }: { readonly children: ReactNode }) {
  return (
    <Fade in timeout={200}>
      <Container maxWidth="md" sx={{ py: 1 }}>
        {children}
      </Container>
    </Fade>
  );
}
