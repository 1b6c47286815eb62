import { useEffect, useRef, useState } from 'react';
import type { Destination } from '../../data';
import { directPing } from './directPing';
import { appendSample, makeSample, type PingSample } from './pingSample';

/** The pause between a probe's result and the next probe. */
export const probePauseMs = 2000;

interface OwnedSamples {
  readonly owner: Destination | undefined;
  readonly samples: readonly PingSample[];
}

/**
 * Probes the destination over and over, one call at a time, the next one `probePauseMs` after the
 * previous result. A new destination record starts a new loop with an empty list; a stopped
 * loop's late result is dropped.
 */
export function usePingLoop(destination: Destination | undefined, language: string): readonly PingSample[] {
  const [state, setState] = useState<OwnedSamples>({ owner: destination, samples: [] });
  // The time of a sample is written in the language of the moment its result arrives.
  const languageRef = useRef(language);
  useEffect(() => {
    languageRef.current = language;
  }, [language]);

  useEffect(() => {
    if (!destination) return undefined;
    let current = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const probe = async () => {
      const { rtt, error } = await directPing(destination);
      if (!current) return;
      const sample = makeSample(rtt, error, languageRef.current);
      setState((previous) => ({
        owner: destination,
        samples: appendSample(previous.owner === destination ? previous.samples : [], sample),
      }));
      timer = setTimeout(() => void probe(), probePauseMs);
    };
    void probe();
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [destination]);

  // Samples of another record are never shown: the list is empty from the moment the record changes.
  return state.owner === destination ? state.samples : [];
}
