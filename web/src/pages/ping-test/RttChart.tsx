import { Box, Card, CardContent, Typography, useTheme } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { CartesianGrid, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from 'recharts';
import { formatNumber, localeFor } from '../../i18n';
import type { PingSample } from './pingSample';

// The value axis has a width of its own, so that long labels ("0.285", "1,234.5") stay inside
// the card.
const chartMargin = { top: 10, right: 8, left: 0, bottom: 0 };
const valueAxisWidth = 44;

/** The round-trip times of the sample list as a line; failed samples leave a gap. */
export function RttChart({ samples }: { readonly samples: readonly PingSample[] }) {
  const { t, i18n } = useTranslation();
  const { palette } = useTheme();
  const language = i18n.language;
  const axisNumber = new Intl.NumberFormat(localeFor(language));
  return (
    <Card sx={{ mb: '32px' }}>
      <CardContent sx={{ p: '20px', '&:last-child': { pb: '16px' } }}>
        <Box sx={{ display: 'flex', justifyContent: 'space-between', gap: '12px', mb: '12px', flexWrap: 'wrap' }}>
          <Typography variant="subtitle2" component="h3">
            {t('Real-time RTT Graph')}
          </Typography>
          <Typography variant="caption" color="text.secondary">
            RTT · ms
          </Typography>
        </Box>
        <ResponsiveContainer width="100%" height={250}>
          <LineChart data={[...samples]} margin={chartMargin}>
            <CartesianGrid vertical={false} stroke={palette.divider} strokeDasharray="4 4" />
            <XAxis
              dataKey="time"
              tick={{ fontSize: 10, fill: palette.text.secondary }}
              axisLine={false}
              tickLine={false}
              minTickGap={50}
              dy={8}
            />
            <YAxis
              width={valueAxisWidth}
              tick={{ fontSize: 11, fill: palette.text.secondary }}
              axisLine={false}
              tickLine={false}
              tickFormatter={(value: number) => axisNumber.format(value)}
            />
            <Tooltip
              formatter={(value) => (typeof value === 'number' ? formatNumber(value, language) : String(value ?? ''))}
              contentStyle={{
                background: palette.background.paper,
                border: `1px solid ${palette.divider}`,
                borderRadius: 10,
                fontSize: 12,
              }}
              labelStyle={{ color: palette.text.secondary }}
            />
            <Line
              type="linear"
              dataKey="rtt"
              name="RTT"
              unit=" ms"
              stroke={palette.primary.main}
              strokeWidth={2.5}
              dot={false}
              activeDot={{ r: 4 }}
              isAnimationActive={false}
              connectNulls={false}
            />
          </LineChart>
        </ResponsiveContainer>
      </CardContent>
    </Card>
  );
}
