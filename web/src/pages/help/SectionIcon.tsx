import { Avatar } from '@mui/material';
import type { ReactNode } from 'react';

/** A section's icon in a round badge on the selected shade, drawn in the primary colour. */
export function SectionIcon({ children }: { readonly children: ReactNode }) {
  return <Avatar sx={{ bgcolor: 'action.selected', color: 'primary.main', width: 40, height: 40 }}>{children}</Avatar>;
}
