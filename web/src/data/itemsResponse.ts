import type { ItemsResponse } from './types';

/** A catalogue document is an object with an `items` list; nothing else is checked. */
export function isItemsResponse(value: unknown): value is ItemsResponse {
  return typeof value === 'object' && value !== null && Array.isArray((value as { items?: unknown }).items);
}
