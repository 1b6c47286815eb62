import type { Destination, Item } from '../../data';

/** The first game whose id equals the route's id read as a number: "007" finds 7, "abc" nothing. */
export function findGame(items: readonly Item[], routeIid: string | undefined): Item | undefined {
  const wanted = Number(routeIid);
  return items.find((item) => item.iid === wanted);
}

export type ServerKind = 'official' | 'private';

export interface ServerGroup {
  readonly kind: ServerKind;
  readonly destinations: readonly Destination[];
}

/** Official (`is_private` 0) then private (exactly 1) servers, each in catalogue order; no empty group. */
export function serverGroups(game: Item): readonly ServerGroup[] {
  const groups: ServerGroup[] = [
    { kind: 'official', destinations: game.destinations.filter((destination) => destination.is_private === 0) },
    { kind: 'private', destinations: game.destinations.filter((destination) => destination.is_private === 1) },
  ];
  return groups.filter((group) => group.destinations.length > 0);
}
