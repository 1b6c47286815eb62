import { useEffect, useState } from 'react';
import { loadDestinationHints, usableHints, type DestinationHint } from '../../data';

export interface DestinationHintsState {
  /** The hints of the last successful load. */
  readonly hints: readonly DestinationHint[];
  readonly loading: boolean;
  /** The last load failed. */
  readonly error: boolean;
  readonly retry: () => void;
}

function hintsOf(document: unknown): readonly DestinationHint[] {
  const hints =
    typeof document === 'object' && document !== null
      ? (document as { destination_hints?: unknown }).destination_hints
      : undefined;
  if (!Array.isArray(hints)) throw new Error('Invalid destination hints: expected a destination_hints array.');
  return usableHints(hints);
}

/**
 * Loads the destination hints at mount and at every retry, each load starting with loading on and
 * error off. A failed load, or a document without a hints list, keeps what was shown before. Only
 * the page that started a load takes its outcome.
 */
export function useDestinationHints(): DestinationHintsState {
  const [hints, setHints] = useState<readonly DestinationHint[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState(false);
  const [retries, setRetries] = useState(0);

  useEffect(() => {
    let current = true;
    loadDestinationHints()
      .then(hintsOf)
      .then(
        (loaded) => {
          if (current) setHints(loaded);
        },
        (failure: unknown) => {
          console.error('Failed to load destination hints:', failure);
          if (current) setError(true);
        },
      )
      .finally(() => {
        if (current) setLoading(false);
      });
    return () => {
      current = false;
    };
  }, [retries]);

  return {
    hints,
    loading,
    error,
    retry: () => {
      setLoading(true);
      setError(false);
      setRetries((count) => count + 1);
    },
  };
}
