export { invoke } from './invoke';
export { listen, type EventHandler, type UnlistenFn } from './event';
export { fetch, type FetchInit } from './http';
export { openUrl } from './opener';
export type { EventMessage, JsonValue } from './internals';
