import { useEffect, useState } from 'react';
import { subscribe } from '../../bridge';

/** The payload of "ping-progress": one node of one round of the relay measurement finished. */
export interface PingProgress {
  readonly completed: number;
  readonly total: number;
  readonly percentage: number;
  readonly round: number;
  readonly total_rounds: number;
}

export interface MeasurementProgress {
  /** The last payload received while the page was mounted. */
  readonly progress: PingProgress | null;
  /** A cycle completed and its alert has not been closed since. */
  readonly completed: boolean;
  readonly closeCompleted: () => void;
}

/**
 * Follows the background relay measurement from mount to unmount; events that come while the page
 * is not mounted are lost.
 */
export function useMeasurementProgress(): MeasurementProgress {
  const [progress, setProgress] = useState<PingProgress | null>(null);
  const [completed, setCompleted] = useState(false);

  useEffect(() => {
    const endings = [
      subscribe('ping-progress', (payload) => {
        setProgress(payload as PingProgress);
        setCompleted(false);
      }),
      subscribe('ping-complete', () => {
        setCompleted(true);
      }),
    ];
    return () => {
      for (const end of endings) end();
    };
  }, []);

  return {
    progress,
    completed,
    closeCompleted: () => {
      setCompleted(false);
    },
  };
}
