import type { DestinationHint } from '../../data';

/**
 * The hints whose location contains the trimmed term, lower-cased, in the document's order. Only
 * the empty term is no search: a term of blanks matches every hint but still counts as one.
 */
export function matchHints(hints: readonly DestinationHint[], term: string): readonly DestinationHint[] {
  if (term === '') return hints;
  const needle = term.trim().toLowerCase();
  return hints.filter((hint) => hint.location.toLowerCase().includes(needle));
}
