import { useEffect, type RefObject } from 'react';

const typingElements = new Set(['INPUT', 'TEXTAREA', 'SELECT']);

function isTypingTarget(target: EventTarget | null): boolean {
  return target instanceof HTMLElement && (typingElements.has(target.tagName) || target.isContentEditable);
}

/**
 * While mounted, "/" pressed anywhere but in a place where text is typed (and without Ctrl, Meta
 * or Alt) is not typed but moves the focus into the given field.
 */
export function useSlashShortcut(field: RefObject<HTMLInputElement | null>): void {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== '/' || event.ctrlKey || event.metaKey || event.altKey) return;
      if (isTypingTarget(event.target)) return;
      event.preventDefault();
      field.current?.focus();
    };
    document.addEventListener('keydown', onKeyDown);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
    };
  }, [field]);
}
