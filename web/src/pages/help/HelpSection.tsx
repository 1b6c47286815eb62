import { Box, Card, CardContent, Typography } from '@mui/material';
import type { ReactNode } from 'react';
import { SectionIcon } from './SectionIcon';

export interface HelpSectionProps {
  readonly icon: ReactNode;
  readonly title: ReactNode;
  readonly children: ReactNode;
  /** The quick start stands out on the hover shade. */
  readonly highlighted?: boolean;
}

/** One card of the user guide: its icon beside its heading, then its content. */
export function HelpSection({ icon, title, children, highlighted = false }: HelpSectionProps) {
  return (
    <Card component="section" sx={highlighted ? { bgcolor: 'action.hover' } : {}}>
      <CardContent>
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 1.5, mb: 1.5 }}>
          <SectionIcon>{icon}</SectionIcon>
          <Typography variant="h6" component="h2">
            {title}
          </Typography>
        </Box>
        {children}
      </CardContent>
    </Card>
  );
}
