import { excerptLength } from './itemsErrorLog';
import { truncateCodePoints } from './truncateCodePoints';

/**
 * The first 2,048 code points of a reply's body, read only as far as needed; the rest of the body
 * is cancelled. A failed read passes to the caller.
 */
export async function readBodyExcerpt(response: Response): Promise<string> {
  if (!response.body) return '';
  const reader = response.body.getReader();
  const decoder = new TextDecoder();
  let text = '';
  try {
    while (text.length < excerptLength) {
      const { done, value } = await reader.read();
      if (done) {
        text += decoder.decode();
        break;
      }
      text += decoder.decode(value, { stream: true });
    }
  } finally {
    await reader.cancel().catch(() => undefined);
  }
  return truncateCodePoints(text, excerptLength);
}
