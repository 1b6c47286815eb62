import { Box, Typography } from '@mui/material';
import type { ReactNode } from 'react';

export interface CardHeadingProps {
  readonly icon: ReactNode;
  readonly title: ReactNode;
  readonly description: ReactNode;
}

/** A settings card's icon, heading and explaining line. */
export function CardHeading({ icon, title, description }: CardHeadingProps) {
  return (
    <Box sx={{ display: 'flex', alignItems: 'flex-start', gap: 1.5, flex: 1, minWidth: 0 }}>
      <Box sx={{ display: 'flex', pt: '2px' }}>{icon}</Box>
      <Box sx={{ minWidth: 0 }}>
        <Typography variant="h6" component="h2">
          {title}
        </Typography>
        <Typography variant="body2" color="text.secondary">
          {description}
        </Typography>
      </Box>
    </Box>
  );
}
