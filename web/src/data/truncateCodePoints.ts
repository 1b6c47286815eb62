/** The first `count` code points of a text (a character beyond the BMP counts once). */
export function truncateCodePoints(text: string, count: number): string {
  let taken = 0;
  let end = 0;
  for (const char of text) {
    if (taken === count) return text.slice(0, end);
    end += char.length;
    taken += 1;
  }
  return text;
}
