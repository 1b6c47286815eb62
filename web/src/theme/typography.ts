import type { TypographyVariantsOptions } from '@mui/material/styles';
import type { LanguageCode } from '../i18n';
import { fontFamilyFor } from './languageFonts';

// Spacing letters apart pulls Thai vowel and tone marks off their consonants.
const overlineSpacing = (code: LanguageCode) => (code === 'th' ? 0 : '0.13em');

export function typographyFor(code: LanguageCode): TypographyVariantsOptions {
  return {
    fontFamily: fontFamilyFor(code),
    fontSize: 14,
    h1: { fontSize: '2.25rem', fontWeight: 750, letterSpacing: '-0.045em', lineHeight: 1.22 },
    h4: { fontSize: '1.85rem', fontWeight: 700, letterSpacing: '-0.035em', lineHeight: 1.3 },
    h5: { fontSize: '1.2rem', fontWeight: 650, letterSpacing: '-0.025em' },
    h6: { fontSize: '1rem', fontWeight: 650, letterSpacing: '-0.015em' },
    body1: { fontSize: '0.9375rem', lineHeight: 1.65 },
    body2: { fontSize: '0.8125rem', lineHeight: 1.65 },
    subtitle2: { fontSize: '0.8125rem', fontWeight: 650 },
    button: { fontWeight: 600, letterSpacing: 0, textTransform: 'none' },
    overline: { fontSize: '0.65rem', fontWeight: 700, letterSpacing: overlineSpacing(code), lineHeight: 1.6 },
  };
}
