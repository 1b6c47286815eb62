import { apiOrigin } from '../config';

/** The address of a path on the product's web service. */
export function apiUrl(path: string): string {
  return new URL(path, apiOrigin).href;
}
