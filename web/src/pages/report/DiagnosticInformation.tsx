import { Box, Checkbox, Divider, FormControlLabel, Typography } from '@mui/material';
import { useTranslation } from 'react-i18next';

export interface DiagnosticInformationProps {
  readonly measurementsIncluded: boolean;
  readonly onMeasurementsIncludedChange: (included: boolean) => void;
  readonly disabled: boolean;
}

const explanations = [
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.',
] as const;

/** What the report carries besides the description, and the choice to attach measurements. */
export function DiagnosticInformation({
  measurementsIncluded,
  onMeasurementsIncludedChange,
  disabled,
}: DiagnosticInformationProps) {
  const { t } = useTranslation();
  return (
    <Box component="section" sx={{ display: 'flex', flexDirection: 'column', gap: '12px' }}>
      <Divider />
      <Typography variant="h6" component="h2" sx={{ mt: '8px' }}>
        {t('Diagnostic information')}
      </Typography>
      {explanations.map((key) => (
        <Typography key={key} variant="body2" color="text.secondary">
          {t(key)}
        </Typography>
      ))}
      <FormControlLabel
        sx={{ alignItems: 'flex-start', mx: 0, gap: '4px' }}
        control={
          <Checkbox
            size="small"
            checked={measurementsIncluded}
            disabled={disabled}
            sx={{ mt: '-6px', ml: '-9px' }}
            onChange={(event) => {
              onMeasurementsIncludedChange(event.target.checked);
            }}
          />
        }
        label={
          <>
            <Typography variant="body2" sx={{ fontWeight: 700 }}>
              {t('Include ping measurements')}
            </Typography>
            <Typography variant="caption" component="p" color="text.secondary">
              {t(
                'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.',
              )}
            </Typography>
          </>
        }
      />
    </Box>
  );
}
