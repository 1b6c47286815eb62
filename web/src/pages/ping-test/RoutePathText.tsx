import { createElement, memo, type ReactNode } from 'react';
import { inlineElements, sanitizeRoutePath } from './sanitizeRoutePath';

/** React nodes of a sanitised fragment: its text and its (attribute-less) inline elements. */
function nodesOf(parent: Node): ReactNode[] {
  return Array.from(parent.childNodes, (node, index) => {
    if (node.nodeType === Node.TEXT_NODE) return node.textContent;
    const tag = node.nodeType === Node.ELEMENT_NODE ? (node as Element).localName : '';
    if (!inlineElements.includes(tag)) return null;
    return tag === 'br' ? createElement('br', { key: index }) : createElement(tag, { key: index }, ...nodesOf(node));
  });
}

/**
 * A route's `path` with its inline formatting; anything else it carries is not rendered. It is
 * sanitised again only when the path changes.
 */
export const RoutePathText = memo(function RoutePathText({ path }: { readonly path: unknown }) {
  return <>{typeof path === 'string' ? nodesOf(sanitizeRoutePath(path)) : null}</>;
});
