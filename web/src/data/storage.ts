/** A stored text, or null when it is absent or empty (both mean "nothing stored"). */
export function readStored(key: string): string | null {
  const value = localStorage.getItem(key);
  return value === '' ? null : value;
}
