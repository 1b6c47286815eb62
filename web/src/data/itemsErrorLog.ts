import { truncateCodePoints } from './truncateCodePoints';

/** The step of a catalogue load that failed. */
export type ItemsStage =
  | 'cache_read'
  | 'cache_clear'
  | 'request'
  | 'http_status'
  | 'response_read'
  | 'response_parse'
  | 'cache_write'
  | 'cache_parse';

/** What the failing step knows; members in the order of the record. */
export interface ItemsErrorFields {
  readonly url: string;
  readonly stage: ItemsStage;
  readonly http_status: number | null;
  readonly response_excerpt?: string;
  readonly cf_ray?: string;
}

/** One catalogue failure as the problem report carries it. */
export interface ItemsErrorRecord extends ItemsErrorFields {
  readonly time: string;
  readonly message: string;
}

const logLength = 10;
const messageLength = 1024;
export const excerptLength = 2048;
const cfRayLength = 128;

let records: readonly ItemsErrorRecord[] = [];
const listeners = new Set<() => void>();

/** The last catalogue failures, oldest first. A new record replaces the list object. */
export const itemsErrorLog = {
  snapshot(): readonly ItemsErrorRecord[] {
    return records;
  },
  subscribe(listener: () => void): () => void {
    // A wrapper per subscription, so one function subscribed twice is called twice.
    const entry = () => {
      listener();
    };
    listeners.add(entry);
    return () => {
      listeners.delete(entry);
    };
  },
};

function messageOf(failure: unknown): string {
  return failure instanceof Error ? `${failure.name}: ${failure.message}` : String(failure);
}

/** Appends one failure to the log (dropping the oldest beyond ten) and tells every listener. */
export function recordItemsError(fields: ItemsErrorFields, failure: unknown): void {
  const record: ItemsErrorRecord = {
    url: fields.url,
    stage: fields.stage,
    http_status: fields.http_status,
    ...(fields.response_excerpt === undefined
      ? {}
      : { response_excerpt: truncateCodePoints(fields.response_excerpt, excerptLength) }),
    ...(fields.cf_ray ? { cf_ray: fields.cf_ray.slice(0, cfRayLength) } : {}),
    time: new Date().toISOString(),
    message: truncateCodePoints(messageOf(failure), messageLength),
  };
  records = [...records.slice(-(logLength - 1)), record];
  for (const listener of listeners) listener();
}
