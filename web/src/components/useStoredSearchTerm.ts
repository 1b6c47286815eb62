import { useEffect, useState } from 'react';
import { readStored, writeStored } from '../data/storage';

/**
 * A search text that outlives the page in local storage under `key`: it starts from the stored
 * text and is written back at mount and at every change, the empty text included.
 */
export function useStoredSearchTerm(key: string): [term: string, setTerm: (term: string) => void] {
  const [term, setTerm] = useState(() => readStored(key) ?? '');
  useEffect(() => {
    writeStored(key, term);
  }, [key, term]);
  return [term, setTerm];
}
