import { useEffect } from 'react';
import { loadItems, usableItems, useItems } from '../data';
import { i18n } from '../i18n';

/**
 * Loads the catalogue into the items context at mount, at every change of language and on
 * `refetchItems`, leaving out the entries that cannot be shown. Runs may overlap: only the newest
 * one, while mounted, sets the outcome.
 */
export function useCatalogueLoad(): void {
  const { setItems, setLoading, setError, setRefetchItems } = useItems();

  useEffect(() => {
    let sequence = 0;
    let mounted = true;

    const run = async () => {
      sequence += 1;
      const mine = sequence;
      const newest = () => mounted && mine === sequence;
      setLoading(true);
      setError(false);
      setItems([]);
      try {
        const catalogue = await loadItems();
        if (newest()) setItems(usableItems(catalogue.items));
      } catch (failure) {
        console.error('Failed to load items:', failure);
        if (newest()) setError(true);
      }
      if (newest()) setLoading(false);
    };
    const start = () => {
      void run();
    };

    setRefetchItems(start);
    i18n.on('languageChanged', start);
    start();
    return () => {
      mounted = false;
      i18n.off('languageChanged', start);
    };
  }, [setItems, setLoading, setError, setRefetchItems]);
}
