import Speed from '@mui/icons-material/Speed';
import { Box, Card, CardContent, Chip, Divider, Slider, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { CardHeading } from './CardHeading';
import { concurrencyBand } from './concurrencyBand';
import { RecommendationsBox } from './RecommendationsBox';
import { useConcurrentPings } from './useConcurrentPings';

// The marks are plain numbers in every language.
const marks = [1, 10, 25, 40, 50].map((value) => ({ value, label: String(value) }));

const sliderLook = {
  // A drag across the marks must not select their numbers.
  userSelect: 'none',
  '& .MuiSlider-thumb': { width: 20, height: 20 },
  '& .MuiSlider-track, & .MuiSlider-rail': { height: 6 },
};

/** The number of pings the relay measurement may have in flight, with its band and advice. */
export function ConcurrencyCard() {
  const { t } = useTranslation();
  const { value, move, commit } = useConcurrentPings();
  const band = concurrencyBand(value);

  return (
    <Card>
      <CardContent>
        <Box
          sx={{
            display: 'flex',
            flexDirection: { xs: 'column', sm: 'row' },
            alignItems: { xs: 'flex-start', sm: 'center' },
            gap: 1.5,
          }}
        >
          <CardHeading
            icon={<Speed color="primary" />}
            title={t('Concurrent Ping Tests')}
            description={t('Maximum number of concurrent ping tests')}
          />
          {/* Under narrow screens the chip lines up with the text, past the icon and its gap. */}
          <Chip size="small" label={t(band.label)} color={band.colour} sx={{ ml: { xs: '36px', sm: 0 } }} />
        </Box>
        <Divider sx={{ my: 2 }} />
        <Box sx={{ display: 'flex', alignItems: 'baseline', gap: 1 }}>
          <Typography variant="body2" color="text.secondary">
            {t('Current value:')}
          </Typography>
          <Typography component="span" className="numeric" color="primary" sx={{ fontSize: '2rem', fontWeight: 700 }}>
            {value}
          </Typography>
        </Box>
        <Box sx={{ px: 1.5, pt: 1, pb: 0.5 }}>
          <Slider
            min={1}
            max={50}
            step={1}
            marks={marks}
            value={value}
            valueLabelDisplay="auto"
            aria-label={t('Concurrent Ping Tests')}
            onChange={(_event, moved) => {
              move(moved);
            }}
            onChangeCommitted={(_event, committed) => {
              commit(committed);
            }}
            sx={sliderLook}
          />
        </Box>
        <Divider sx={{ my: 2 }} />
        <RecommendationsBox />
      </CardContent>
    </Card>
  );
}
