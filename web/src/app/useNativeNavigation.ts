import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router';
import { subscribe } from '../bridge';

const nativeDestinations: readonly (readonly [event: string, path: string])[] = [
  ['navigate-to-home', '/'],
  ['navigate-to-help', '/help'],
  ['navigate-to-settings', '/settings'],
];

/**
 * Opens the page a native navigation event names. Each subscription lives from mount to unmount;
 * one still being confirmed at unmount is ended when the confirmation arrives.
 */
export function useNativeNavigation(): void {
  const navigate = useNavigate();
  // The router's navigate changes with the location; the subscriptions must not.
  const navigateRef = useRef(navigate);
  useEffect(() => {
    navigateRef.current = navigate;
  }, [navigate]);

  useEffect(() => {
    const endings = nativeDestinations.map(([event, path]) =>
      subscribe(event, () => {
        void navigateRef.current(path);
      }),
    );
    return () => {
      for (const end of endings) end();
    };
  }, []);
}
