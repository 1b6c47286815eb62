// The page's one door to local storage: the lint rules let no other module touch it.

/** A stored text, or null when it is absent or empty (both mean "nothing stored"). */
export function readStored(key: string): string | null {
  const value = localStorage.getItem(key);
  return value === '' ? null : value;
}

/** Stores a text under `key`. A failing storage (full, refused) throws to the caller. */
export function writeStored(key: string, value: string): void {
  localStorage.setItem(key, value);
}

/** Forgets what is stored under `key`. A failing storage throws to the caller. */
export function removeStored(key: string): void {
  localStorage.removeItem(key);
}
