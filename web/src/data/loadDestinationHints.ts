import { fetch } from '../bridge';
import { apiUrl } from './apiUrl';
import { readStored, writeStored } from './storage';

const dataKey = 'destination_hints_data';
const etagKey = 'destination_hints_etag';

/**
 * The destination hints document, whatever its shape. A cached copy is returned at once and
 * refreshed in the background; without one the load waits for the network.
 */
export async function loadDestinationHints(): Promise<unknown> {
  const copy = readStored(dataKey);
  if (copy !== null) {
    console.log('Returning cached destination hints and updating in background.');
    void refreshHints();
    return JSON.parse(copy) as unknown;
  }
  console.log('No destination hints in cache. Fetching from network.');
  const fetched = await refreshHints();
  if (fetched === null) throw new Error('Failed to fetch initial destination hints.');
  return fetched;
}

/** Fetches the hints and caches them when they come with an entity tag; null when nothing came. */
async function refreshHints(): Promise<unknown> {
  try {
    const etag = readStored(etagKey);
    const response = await fetch(apiUrl('/static/destination_hints.json'), {
      headers: etag === null ? {} : { 'If-None-Match': etag },
    });
    if (response.status === 304) {
      console.log('Destination hints cache is up-to-date.');
      return null;
    }
    if (!response.ok) {
      // The body is not wanted; release it on the native side.
      await response.body?.cancel().catch(() => undefined);
      console.error('Failed to fetch destination hints for cache update.');
      return null;
    }
    const newTag = response.headers.get('etag');
    const value: unknown = await response.json();
    if (newTag) {
      writeStored(etagKey, newTag);
      writeStored(dataKey, JSON.stringify(value));
      console.log('Fetched new destination hints and updated cache.');
    }
    return value;
  } catch (failure) {
    console.error('Error updating destination hints cache:', failure);
    return null;
  }
}
