import { Trans, useTranslation } from 'react-i18next';

// The only elements a table text may carry; any other tag stays visible text.
const markupElements = { strong: <strong />, br: <br /> };

export interface TranslatedMarkupProps {
  /** A key whose texts carry markup; such texts take no values. */
  readonly i18nKey: string;
}

/**
 * The looked-up text of a key with its `<strong>` ranges and `<br />` breaks as elements. Only the
 * page's own tables reach this: a text from outside is never passed here.
 */
export function TranslatedMarkup({ i18nKey }: TranslatedMarkupProps) {
  const { t } = useTranslation();
  return <Trans i18nKey={i18nKey} t={t} components={markupElements} />;
}
