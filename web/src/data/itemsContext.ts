import { createContext, useContext, type Dispatch, type SetStateAction } from 'react';
import type { Item } from './types';

/** The loaded catalogue as every page reads it; the page shell's catalogue load fills it. */
export interface ItemsContextValue {
  readonly items: readonly Item[];
  readonly setItems: Dispatch<SetStateAction<readonly Item[]>>;
  readonly loading: boolean;
  readonly setLoading: Dispatch<SetStateAction<boolean>>;
  readonly error: boolean;
  readonly setError: Dispatch<SetStateAction<boolean>>;
  /** Starts a new catalogue load ("Retry"). */
  readonly refetchItems: () => void;
  readonly setRefetchItems: (refetch: () => void) => void;
}

export const ItemsContext = createContext<ItemsContextValue | null>(null);

export function useItems(): ItemsContextValue {
  const value = useContext(ItemsContext);
  if (!value) throw new Error('useItems must be used within an ItemsProvider');
  return value;
}
