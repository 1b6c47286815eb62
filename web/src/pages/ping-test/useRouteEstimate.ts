import { useCallback, useEffect, useState } from 'react';
import { failureText, fetchRoutes, routeTimeoutMs } from './fetchRoutes';
import type { RouteList } from './routePath';

export interface RouteEstimate {
  readonly routes: RouteList;
  readonly loading: boolean;
  /** The failure's text; empty when there is none. */
  readonly error: string;
  readonly retry: () => void;
}

interface Outcome {
  readonly routes: RouteList;
  readonly loading: boolean;
  readonly error: string;
}

const loadingOutcome: Outcome = { routes: [], loading: true, error: '' };

/**
 * The route estimates of a destination, asked again when a parameter changes and on `retry`. A
 * superseded run is aborted at once and its outcome changes nothing.
 */
export function useRouteEstimate(iid: string, rid: string): RouteEstimate {
  const [attempt, setAttempt] = useState(0);
  // An outcome belongs to the run that made it; until the current run settles, it is loading.
  const run = JSON.stringify([iid, rid, attempt]);
  const [settled, setSettled] = useState<{ readonly run: string; readonly outcome: Outcome } | null>(null);
  const retry = useCallback(() => {
    setAttempt((count) => count + 1);
  }, []);

  useEffect(() => {
    if (!iid || !rid) return undefined;
    let current = true;
    const controller = new AbortController();
    const timer = setTimeout(() => {
      controller.abort();
    }, routeTimeoutMs);
    void fetchRoutes(iid, rid, controller.signal)
      .then(
        (routes) => ({ routes, loading: false, error: '' }),
        (failure: unknown) => ({ routes: [], loading: false, error: failureText(failure) }),
      )
      .then((outcome) => {
        clearTimeout(timer);
        if (current) setSettled({ run, outcome });
      });
    return () => {
      current = false;
      clearTimeout(timer);
      controller.abort();
    };
  }, [iid, rid, run]);

  return { ...(settled?.run === run ? settled.outcome : loadingOutcome), retry };
}
