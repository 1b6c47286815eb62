/** The most code points a description may have. */
export const descriptionLimit = 4_000;

/** The code points of the trimmed description (a character beyond the BMP counts once). */
export function descriptionCount(description: string): number {
  return Array.from(description.trim()).length;
}

/** Whether a description of this count may be sent. */
export function isSendableCount(count: number): boolean {
  return count > 0 && count <= descriptionLimit;
}
