import { useEffect, useState } from 'react';
import { collectDiagnostics } from './collectDiagnostics';
import type { NativeDiagnostics } from './types';

/** The next collection starts this long after the previous one ended, answered or refused. */
export const collectionPeriodMs = 5_000;

export interface DiagnosticsCollection {
  /** The latest answer; a refusal keeps the one before. */
  readonly diagnostics: NativeDiagnostics | null;
  /** Whether the latest collection was refused. */
  readonly failed: boolean;
  /** Stops the running collection and starts a new one at once. */
  readonly retry: () => void;
}

/** Collects the native diagnostics while the page is open: one call at a time, 5 s apart. */
export function useDiagnosticsCollection(): DiagnosticsCollection {
  const [diagnostics, setDiagnostics] = useState<NativeDiagnostics | null>(null);
  const [failed, setFailed] = useState(false);
  const [retries, setRetries] = useState(0);

  useEffect(() => {
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const collect = async () => {
      try {
        const answer = await collectDiagnostics();
        if (stopped) return;
        setDiagnostics(answer);
        setFailed(false);
      } catch {
        if (stopped) return;
        setFailed(true);
      }
      timer = setTimeout(() => void collect(), collectionPeriodMs);
    };
    void collect();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }, [retries]);

  const retry = () => {
    setFailed(false);
    setRetries((count) => count + 1);
  };
  return { diagnostics, failed, retry };
}
