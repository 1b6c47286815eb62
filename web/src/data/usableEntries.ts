import type { Destination, DestinationHint, Item } from './types';

// The entries of a catalogue or hints document that the pages can show. A document is checked
// only for its list, so an entry may be of any shape; one that cannot be shown is left out, with
// one console line naming what went, rather than break the page that meets it.

type Fault = string;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const isId = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
const isText = (value: unknown): value is string => typeof value === 'string';

/** Why an entry cannot be shown, or null when it can. Ids must be numbers: routes are built of them. */
function destinationFault(value: unknown): Fault | null {
  if (!isRecord(value)) return 'not an object';
  if (!isId(value.rid)) return 'rid is not a number';
  if (!isText(value.location)) return 'location is not text';
  return null;
}

function itemFault(value: unknown): Fault | null {
  if (!isRecord(value)) return 'not an object';
  if (!isId(value.iid)) return 'iid is not a number';
  if (!isText(value.name)) return 'name is not text';
  if (!Array.isArray(value.destinations)) return 'destinations is not a list';
  return null;
}

function hintFault(value: unknown): Fault | null {
  if (!isRecord(value)) return 'not an object';
  if (!isId(value.iid) || !isId(value.rid)) return 'iid or rid is not a number';
  if (!isText(value.location)) return 'location is not text';
  return null;
}

/** Named faults are listed up to this many; a document of thousands makes no line of thousands. */
const listedFaults = 10;

function reportDropped(what: string, faults: readonly string[]): void {
  if (faults.length === 0) return;
  const more = faults.length > listedFaults ? `; and ${String(faults.length - listedFaults)} more` : '';
  console.warn(`Left out ${what} that cannot be shown: ${faults.slice(0, listedFaults).join('; ')}${more}`);
}

/** The values without a fault, each fault noted with where it was. */
function withoutFaults<T>(
  values: readonly unknown[],
  faultOf: (value: unknown) => Fault | null,
  where: (index: number) => string,
  faults: string[],
): T[] {
  return values.filter((value, index) => {
    const fault = faultOf(value);
    if (fault !== null) faults.push(`${where(index)}: ${fault}`);
    return fault === null;
  }) as T[];
}

/**
 * The games that can be shown, each with the destinations that can. An `icon_uri` that is no
 * text counts as no icon. Entries that need no change are kept as they came.
 */
export function usableItems(items: readonly unknown[]): readonly Item[] {
  const faults: string[] = [];
  const usable = items.flatMap((value, index): Item[] => {
    const where = `items[${String(index)}]`;
    const fault = itemFault(value);
    if (fault !== null) {
      faults.push(`${where}: ${fault}`);
      return [];
    }
    const item = value as Item;
    const destinations = withoutFaults<Destination>(
      item.destinations,
      destinationFault,
      (at) => `${where}.destinations[${String(at)}]`,
      faults,
    );
    const iconIsText = (item.icon_uri as unknown) === undefined || isText(item.icon_uri);
    if (!iconIsText) faults.push(`${where}.icon_uri: not text`);
    if (destinations.length === item.destinations.length && iconIsText) return [item];
    return [{ ...item, destinations, icon_uri: iconIsText ? item.icon_uri : '' }];
  });
  reportDropped('catalogue entries', faults);
  return usable;
}

/** The destination hints that can be shown and opened. */
export function usableHints(hints: readonly unknown[]): readonly DestinationHint[] {
  const faults: string[] = [];
  const usable = withoutFaults<DestinationHint>(
    hints,
    hintFault,
    (index) => `destination_hints[${String(index)}]`,
    faults,
  );
  reportDropped('destination hints', faults);
  return usable;
}
