import DOMPurify from 'dompurify';

/** The inline formatting a route description may keep; every attribute goes. */
export const inlineElements: readonly string[] = ['br', 'b', 'strong', 'i', 'em', 'span'];

/**
 * A route description from the route service as a fragment of inline formatting only. Script and
 * style elements go with their content; any other element is replaced by its text.
 */
export function sanitizeRoutePath(markup: string): DocumentFragment {
  const fragment = DOMPurify.sanitize(markup, {
    ALLOWED_TAGS: [...inlineElements],
    ALLOWED_ATTR: [],
    ALLOW_DATA_ATTR: false,
    ALLOW_ARIA_ATTR: false,
    KEEP_CONTENT: true,
    FORBID_CONTENTS: ['script', 'style'],
    RETURN_DOM_FRAGMENT: true,
  });
  return fragment ?? document.createDocumentFragment();
}
