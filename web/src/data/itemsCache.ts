import { itemsLocaleCodes } from './itemsLocaleCodes';
import { removeStored } from './storage';

export interface ItemsCacheKeys {
  readonly data: string;
  readonly etag: string;
  readonly locale: string;
}

/** The storage keys of one catalogue code: the copy, its entity tag and its page language. */
export function itemsCacheKeys(code: string): ItemsCacheKeys {
  return { data: `items_data_${code}`, etag: `items_etag_${code}`, locale: `items_locale_${code}` };
}

/** Forgets the cached catalogue of every code. A failing storage throws to the caller. */
export function clearItemsCache(): void {
  for (const code of Object.values(itemsLocaleCodes)) {
    const keys = itemsCacheKeys(code);
    removeStored(keys.data);
    removeStored(keys.etag);
    removeStored(keys.locale);
  }
  console.log('Cleared all locale-related cache due to error.');
}
