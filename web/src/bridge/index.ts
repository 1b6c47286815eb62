export { invoke } from './invoke';
export { listen, type EventHandler, type UnlistenFn } from './event';
export { subscribe } from './subscribe';
export { fetch, type FetchInit } from './http';
export { openUrl } from './opener';
export type { EventMessage, JsonValue } from './internals';
