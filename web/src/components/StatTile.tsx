import { Box, Card, CardContent, Typography } from '@mui/material';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { formatNumber } from '../i18n';

export interface StatTileProps {
  readonly label: ReactNode;
  /** Milliseconds, or null for no value ("—"). */
  readonly value: number | null;
  readonly detail: ReactNode;
  /** A theme colour path for the value. */
  readonly color?: string;
}

/** One statistic: label, the value in milliseconds in large figures, and a caption under it. */
export function StatTile({ label, value, detail, color = 'text.primary' }: StatTileProps) {
  const { i18n } = useTranslation();
  return (
    <Card>
      <CardContent sx={{ p: '20px', '&:last-child': { pb: '20px' } }}>
        <Typography variant="body2" color="text.secondary">
          {label}
        </Typography>
        <Box sx={{ display: 'flex', alignItems: 'baseline', gap: '6px', my: '6px' }}>
          <Typography
            component="span"
            className="numeric"
            sx={{ fontSize: '2.15rem', fontWeight: 650, lineHeight: 1.2, color }}
          >
            {value === null ? '—' : formatNumber(value, i18n.language)}
          </Typography>
          <Typography component="span" variant="body2" color="text.secondary">
            ms
          </Typography>
        </Box>
        <Typography variant="caption" component="p" color="text.secondary">
          {detail}
        </Typography>
      </CardContent>
    </Card>
  );
}
