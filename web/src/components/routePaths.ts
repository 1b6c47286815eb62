import { generatePath } from 'react-router';

export const gameServersRoute = '/destination/:iid';
export const pingTestRoute = '/destination/:iid/ping/:rid';

// Ids come from outside data or from the address itself: each is encoded as one path segment,
// so that no id can add segments or climb to another route.

/** A game's servers. */
export function gameServersPath(iid: number | string): string {
  return generatePath(gameServersRoute, { iid: String(iid) });
}

/** The live ping test of one of a game's destinations. */
export function pingTestPath(iid: number | string, rid: number | string): string {
  return generatePath(pingTestRoute, { iid: String(iid), rid: String(rid) });
}
