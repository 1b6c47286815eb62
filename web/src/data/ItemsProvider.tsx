import { useCallback, useMemo, useState, type ReactNode } from 'react';
import { ItemsContext } from './itemsContext';
import type { Item } from './types';

const doNothing = () => undefined;

export function ItemsProvider({ children }: { readonly children: ReactNode }) {
  const [items, setItems] = useState<readonly Item[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState(false);
  const [refetchItems, setRefetch] = useState<() => void>(() => doNothing);
  // A function handed to a state setter would be called as an updater: wrap it.
  const setRefetchItems = useCallback((refetch: () => void) => {
    setRefetch(() => refetch);
  }, []);

  const value = useMemo(
    () => ({ items, setItems, loading, setLoading, error, setError, refetchItems, setRefetchItems }),
    [items, loading, error, refetchItems, setRefetchItems],
  );
  return <ItemsContext value={value}>{children}</ItemsContext>;
}
