import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { invoke } from '../../bridge';
import { showToast } from '../../components';

/** What the page shows until the native core answers. */
const shownAtMount = 5;

export interface ConcurrentPings {
  readonly value: number;
  /** The thumb moved: only the shown value follows. */
  readonly move: (value: number) => void;
  /** The user let go of a value: it is shown and stored, even when it is the same as before. */
  readonly commit: (value: number) => void;
}

/**
 * The shown number of concurrent pings: asked once from the native core at mount (an answer that
 * comes after the user moved the slider still replaces the value) and stored at every commit. A
 * failed store keeps the new value on show; the native error text is never shown.
 */
export function useConcurrentPings(): ConcurrentPings {
  const { i18n } = useTranslation();
  const [value, setValue] = useState(shownAtMount);

  useEffect(() => {
    let mounted = true;
    invoke<number>('get_concurrent_pings').then(
      (stored) => {
        if (mounted) setValue(stored);
      },
      () => {
        if (mounted) showToast('error', i18n.t('Could not load settings.'));
      },
    );
    return () => {
      mounted = false;
    };
  }, [i18n]);

  const commit = (pings: number) => {
    setValue(pings);
    invoke('set_concurrent_pings', { pings }).then(
      () => {
        showToast('plain', i18n.t('Changes will be applied after restart.'));
      },
      () => {
        showToast('error', i18n.t('Could not save settings.'));
      },
    );
  };

  return { value, move: setValue, commit };
}
