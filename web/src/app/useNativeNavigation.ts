import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router';
import { listen, type UnlistenFn } from '../bridge';

const nativeDestinations: readonly (readonly [event: string, path: string])[] = [
  ['navigate-to-home', '/'],
  ['navigate-to-help', '/help'],
  ['navigate-to-settings', '/settings'],
];

const ignore = () => undefined;

/**
 * Opens the page a native navigation event names. Each subscription lives from mount to unmount;
 * one still being confirmed at unmount is ended when the confirmation arrives. A subscription the
 * shell refuses is simply never received.
 */
export function useNativeNavigation(): void {
  const navigate = useNavigate();
  // The router's navigate changes with the location; the subscriptions must not.
  const navigateRef = useRef(navigate);
  useEffect(() => {
    navigateRef.current = navigate;
  }, [navigate]);

  useEffect(() => {
    const subscriptions: Promise<UnlistenFn | null>[] = nativeDestinations.map(([event, path]) =>
      listen(event, () => {
        void navigateRef.current(path);
      }).catch(() => null),
    );
    return () => {
      for (const subscription of subscriptions) {
        void subscription.then((unlisten) => unlisten?.()).catch(ignore);
      }
    };
  }, []);
}
