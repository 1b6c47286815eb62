import { setUpLocalisation } from './setup';

/** The page's one translation service, set up when the script loads. */
export const i18n = setUpLocalisation();
