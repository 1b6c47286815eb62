import { i18n } from '../i18n';
import { apiUrl } from './apiUrl';
import { clearItemsCache, itemsCacheKeys, type ItemsCacheKeys } from './itemsCache';
import { recordItemsError, type ItemsStage } from './itemsErrorLog';
import { catalogueCodeFor } from './itemsLocaleCodes';
import { requestItems } from './itemsRequest';
import { isItemsResponse } from './itemsResponse';
import { readStored, removeStored } from './storage';
import type { ItemsResponse } from './types';

/**
 * The catalogue of the current page language. A cached copy is returned at once and refreshed in
 * the background (the refresh shows at the next load); without one the load waits for the network.
 */
export async function loadItems(): Promise<ItemsResponse> {
  const language = i18n.language;
  const code = catalogueCodeFor(language);
  const url = apiUrl(`/static/items_${code}.json`);
  const copy = readCachedCopy(url, language, itemsCacheKeys(code));
  if (copy !== null) {
    console.log(`Returning cached items for locale ${language} and updating in background.`);
    const cached = parseCachedCopy(url, copy);
    void requestItems(code, language, url);
    return cached;
  }
  console.log(`No items in cache for locale ${language}. Fetching from network.`);
  const fetched = await requestItems(code, language, url);
  if (!fetched) throw new Error('Failed to fetch initial items.');
  return fetched;
}

/**
 * The stored copy of the code, when it belongs to this language. A copy of another language
 * means the language changed: every cached catalogue goes. A code without a copy loses its entity
 * tag, so its request is never conditional.
 */
function readCachedCopy(url: string, language: string, keys: ItemsCacheKeys): string | null {
  let stage: ItemsStage = 'cache_read';
  try {
    if (readStored(keys.locale) !== language) {
      stage = 'cache_clear';
      clearItemsCache();
    }
    stage = 'cache_read';
    const copy = readStored(keys.data);
    if (copy === null) {
      stage = 'cache_clear';
      removeStored(keys.etag);
    }
    return copy;
  } catch (failure) {
    recordItemsError({ url, stage, http_status: null }, failure);
    throw failure;
  }
}

function parseCachedCopy(url: string, copy: string): ItemsResponse {
  try {
    const value: unknown = JSON.parse(copy);
    if (!isItemsResponse(value)) throw new Error('Invalid cached items: expected an items array.');
    return value;
  } catch (failure) {
    recordItemsError({ url, stage: 'cache_parse', http_status: null }, failure);
    throw failure;
  }
}
