import { Box, Typography } from '@mui/material';
import type { ReactNode } from 'react';

export interface PageHeaderProps {
  readonly eyebrow?: ReactNode;
  readonly title: ReactNode;
  readonly description?: ReactNode;
  readonly icon?: ReactNode;
  readonly action?: ReactNode;
}

/** The heading block of a page: eyebrow line, then icon, title with description, and action. */
export function PageHeader({ eyebrow, title, description, icon, action }: PageHeaderProps) {
  const hasAction = action !== undefined && action !== null;
  return (
    <Box sx={{ mb: '28px' }}>
      <Typography variant="overline" component="p" color="primary" sx={{ display: 'block', mb: '10px' }}>
        {eyebrow}
      </Typography>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: '16px', flexWrap: 'wrap' }}>
        {icon}
        <Box sx={{ flex: hasAction ? '1 1 240px' : 1, minWidth: 0 }}>
          <Typography variant="h4" component="h1">
            {title}
          </Typography>
          {description ? (
            <Typography color="text.secondary" sx={{ mt: '8px' }}>
              {description}
            </Typography>
          ) : null}
        </Box>
        {action}
      </Box>
    </Box>
  );
}
