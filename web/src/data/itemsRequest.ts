import { fetch } from '../bridge';
import { clearItemsCache, itemsCacheKeys } from './itemsCache';
import { excerptLength, recordItemsError, type ItemsStage } from './itemsErrorLog';
import { isItemsResponse } from './itemsResponse';
import { readBodyExcerpt } from './readBodyExcerpt';
import { readStored, writeStored } from './storage';
import { truncateCodePoints } from './truncateCodePoints';
import type { ItemsResponse } from './types';

/** A catalogue request that has not ended by then is aborted. */
export const itemsRequestTimeoutMs = 30_000;

/** The catalogue requests in flight, at most one per catalogue code. */
const inFlight = new Map<string, Promise<ItemsResponse | null>>();

/**
 * Refreshes the cached catalogue of a code from the web service and yields the fetched document,
 * or null when nothing new came (304) or the request failed (logged, recorded and, unless the
 * service answered with an error status, the whole catalogue cache cleared). Never fails.
 * A request already running for the code is shared, whatever entity tag it was sent with.
 */
export function requestItems(code: string, language: string, url: string): Promise<ItemsResponse | null> {
  const running = inFlight.get(code);
  if (running) {
    console.log(`Fetch already in progress for locale ${code}. Reusing existing request.`);
    return running;
  }
  const request = fetchItems(code, language, url).finally(() => {
    inFlight.delete(code);
  });
  inFlight.set(code, request);
  return request;
}

async function fetchItems(code: string, language: string, url: string): Promise<ItemsResponse | null> {
  const keys = itemsCacheKeys(code);
  const abort = new AbortController();
  const timer = setTimeout(() => {
    abort.abort();
  }, itemsRequestTimeoutMs);
  let stage: ItemsStage = 'cache_read';
  let response: Response | undefined;
  let excerpt: string | undefined;
  let bodyText = '';
  try {
    const etag = readStored(keys.etag);
    console.log(`Fetching items for locale ${code}. Etag: ${etag ?? 'null'}`);
    stage = 'request';
    response = await fetch(url, {
      headers: etag === null ? {} : { 'If-None-Match': etag },
      signal: abort.signal,
    });
    if (response.status === 304) {
      console.log('Items cache is up-to-date.');
      return null;
    }
    if (!response.ok) {
      stage = 'http_status';
      excerpt = await readBodyExcerpt(response);
      throw new Error(`HTTP ${String(response.status)} ${response.statusText}`.trimEnd());
    }
    const newTag = response.headers.get('etag');
    stage = 'response_read';
    bodyText = await response.text();
    stage = 'response_parse';
    const document: unknown = JSON.parse(bodyText);
    if (!isItemsResponse(document)) throw new Error('Invalid items response: expected an items array.');
    if (newTag) {
      stage = 'cache_write';
      writeStored(keys.etag, newTag);
      writeStored(keys.data, JSON.stringify(document));
      writeStored(keys.locale, language);
      console.log(`Fetched new items for locale ${language} and updated cache.`);
    }
    return document;
  } catch (failure) {
    console.error('Error updating items cache:', failure);
    if (stage === 'response_parse') excerpt = truncateCodePoints(bodyText, excerptLength);
    const cfRay = response?.headers.get('cf-ray');
    recordItemsError(
      {
        url,
        stage,
        http_status: response?.status ?? null,
        ...(excerpt === undefined ? {} : { response_excerpt: excerpt }),
        ...(cfRay ? { cf_ray: cfRay } : {}),
      },
      failure,
    );
    if (stage !== 'http_status') clearAfterFailure(url);
    return null;
  } finally {
    clearTimeout(timer);
  }
}

function clearAfterFailure(url: string): void {
  try {
    clearItemsCache();
  } catch (failure) {
    recordItemsError({ url, stage: 'cache_clear', http_status: null }, failure);
  }
}
