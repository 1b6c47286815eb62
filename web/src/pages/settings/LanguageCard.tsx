import LanguageIcon from '@mui/icons-material/Language';
import { Box, Card, CardContent, FormControl, InputLabel, MenuItem, Select } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { showToast } from '../../components';
import { supportedLanguages } from '../../i18n';
import { CardHeading } from './CardHeading';

/** The language select: it shows and sets the translation service's language. */
export function LanguageCard() {
  const { t, i18n } = useTranslation();

  const switchLanguage = async (code: string) => {
    await i18n.changeLanguage(code);
    // Looked up after the switch, so the confirmation is already in the chosen language.
    showToast('success', i18n.t('Language changed successfully'));
  };

  return (
    <Card>
      <CardContent>
        <CardHeading
          icon={<LanguageIcon color="primary" />}
          title={t('Language')}
          description={t('Select your preferred display language')}
        />
        <FormControl fullWidth sx={{ mt: 2 }}>
          <InputLabel id="language-select-label">{t('Language')}</InputLabel>
          <Select
            labelId="language-select-label"
            label={t('Language')}
            value={i18n.language}
            onChange={(event) => {
              void switchLanguage(event.target.value);
            }}
          >
            {supportedLanguages.map(({ code, name, flag }) => (
              <MenuItem key={code} value={code}>
                <Box component="span" aria-hidden="true" sx={{ mr: 1.5 }}>
                  {flag}
                </Box>
                {name}
              </MenuItem>
            ))}
          </Select>
        </FormControl>
      </CardContent>
    </Card>
  );
}
