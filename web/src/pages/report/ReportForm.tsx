import SendIcon from '@mui/icons-material/Send';
import { Alert, Box, Button, CircularProgress, Paper, TextField, Typography } from '@mui/material';
import type { ReactNode, SyntheticEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { formatNumber } from '../../i18n';
import { descriptionLimit } from './descriptionCount';

export interface ReportFormProps {
  readonly orvantaId: string;
  readonly onOrvantaIdChange: (id: string) => void;
  readonly description: string;
  readonly onDescriptionChange: (description: string) => void;
  /** Code points of the trimmed description. */
  readonly count: number;
  readonly sending: boolean;
  readonly canSend: boolean;
  /** Translation key of the last send's failure; empty when there is none. */
  readonly errorMessage: string;
  readonly onSubmit: () => void;
  /** The diagnostic-information section and the diagnostics status, between the fields and the button. */
  readonly children: ReactNode;
}

const idLength = 64;
// The field counts UTF-16 code units; the limit that matters is the count of code points.
const descriptionInputLength = 8_000;

/** The report form: ID, description with its count, the diagnostics part, the error and the button. */
export function ReportForm(props: ReportFormProps) {
  const { t, i18n } = useTranslation();
  const { sending, count } = props;
  const submit = (event: SyntheticEvent) => {
    event.preventDefault();
    props.onSubmit();
  };
  const counter = `${formatNumber(count, i18n.language, 0)} / ${formatNumber(descriptionLimit, i18n.language, 0)}`;

  return (
    <Paper
      variant="outlined"
      component="form"
      onSubmit={submit}
      sx={{ p: { xs: '20px', sm: '32px' }, display: 'flex', flexDirection: 'column', gap: '24px' }}
    >
      <TextField
        id="orvanta-id"
        label={t('Orvanta ID (optional)')}
        helperText={t('If you have a Orvanta account, enter your ID to register the report under that account.')}
        fullWidth
        autoComplete="username"
        value={props.orvantaId}
        disabled={sending}
        onChange={(event) => {
          props.onOrvantaIdChange(event.target.value);
        }}
        slotProps={{ htmlInput: { maxLength: idLength, autoCapitalize: 'none', spellCheck: false } }}
      />
      <Box>
        <Typography
          component="label"
          htmlFor="problem-description"
          sx={{ display: 'block', mb: '8px', fontWeight: 600 }}
        >
          {t('What went wrong?')}
        </Typography>
        <TextField
          id="problem-description"
          multiline
          minRows={5}
          fullWidth
          required
          placeholder={t('Describe the issue, what you expected, and how to reproduce it.')}
          value={props.description}
          disabled={sending}
          error={count > descriptionLimit}
          helperText={counter}
          onChange={(event) => {
            props.onDescriptionChange(event.target.value);
          }}
          slotProps={{
            htmlInput: { maxLength: descriptionInputLength },
            formHelperText: { className: 'numeric', sx: { textAlign: 'right', mx: 0 } },
          }}
        />
      </Box>
      {props.children}
      {props.errorMessage ? <Alert severity="error">{t(props.errorMessage)}</Alert> : null}
      <Box sx={{ display: 'flex', justifyContent: 'flex-end' }}>
        <Button
          type="submit"
          variant="contained"
          disabled={!props.canSend || sending}
          startIcon={sending ? <CircularProgress size={16} color="inherit" /> : <SendIcon />}
        >
          {sending ? t('Sending...') : t('Send report')}
        </Button>
      </Box>
    </Paper>
  );
}
