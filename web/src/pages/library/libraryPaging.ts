import type { Item } from '../../data';

export const gamesPerPage = 24;

/**
 * The games whose name contains the term, in catalogue order. The term is trimmed; both sides are
 * lower-cased by the locale-independent default, and nothing else is folded.
 */
export function matchGames(items: readonly Item[], term: string): readonly Item[] {
  const needle = term.trim().toLowerCase();
  return items.filter((item) => item.name.toLowerCase().includes(needle));
}

export interface GamePage {
  readonly pageCount: number;
  /** The chosen page, or the last one when the chosen page lies beyond it. */
  readonly shownPage: number;
  readonly games: readonly Item[];
}

/** The part of the matching games that the chosen (1-based) page shows. */
export function pageOf(matches: readonly Item[], chosenPage: number): GamePage {
  const pageCount = Math.max(1, Math.ceil(matches.length / gamesPerPage));
  const shownPage = Math.min(chosenPage, pageCount);
  const start = (shownPage - 1) * gamesPerPage;
  return { pageCount, shownPage, games: matches.slice(start, start + gamesPerPage) };
}
