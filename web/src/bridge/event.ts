import { shellInternals, type EventMessage } from './internals';
import { invoke } from './invoke';

export type EventHandler<Payload> = (message: EventMessage<Payload>) => void;

/** Ends a subscription: the page-side callback goes first, then the shell's listener. */
export type UnlistenFn = () => Promise<void>;

/**
 * Subscribes to a native event for any target. Resolves, once the shell has confirmed the
 * subscription, with the function that ends it.
 */
export async function listen<Payload = unknown>(
  event: string,
  handler: EventHandler<Payload>,
): Promise<UnlistenFn> {
  const internals = shellInternals();
  let active = true;
  const callbackId = internals.transformCallback((message) => {
    if (active) handler(message as EventMessage<Payload>);
  });
  const dropCallback = () => {
    active = false;
    internals.unregisterCallback?.(callbackId);
  };
  let eventId: number;
  try {
    eventId = await invoke<number>('plugin:event|listen', {
      event,
      target: { kind: 'Any' },
      handler: callbackId,
    });
  } catch (error) {
    dropCallback();
    throw error;
  }
  return async () => {
    dropCallback();
    await invoke('plugin:event|unlisten', { event, eventId });
  };
}
