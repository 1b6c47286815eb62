import { listen } from './event';

const ignore = () => undefined;

/**
 * Subscribes to a native event for as long as the caller needs it, handing over each payload.
 * The returned function stops the handler at once and ends the subscription as soon as the shell
 * has confirmed it, so ending it before the confirmation leaves no listener behind. A
 * subscription the shell refuses is simply never received.
 */
export function subscribe(event: string, handler: (payload: unknown) => void): () => void {
  let active = true;
  const confirmed = listen(event, (message) => {
    if (active) handler(message.payload);
  }).catch(() => null);
  return () => {
    active = false;
    void confirmed.then((unlisten) => unlisten?.()).catch(ignore);
  };
}
