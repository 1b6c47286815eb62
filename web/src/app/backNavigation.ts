/** Paths of a game, its servers and its ping test, and the destinations page, have a back button. */
export function hasBackButton(path: string): boolean {
  return path.startsWith('/destination/') || path === '/tarn-well/manual';
}

function cameFromManual(state: unknown): boolean {
  return typeof state === 'object' && state !== null && (state as { fromManual?: unknown }).fromManual === true;
}

/**
 * Where the back button leads: back to the destinations page when the test was opened from it,
 * from a ping test to its game's server list, from anything else home.
 */
export function backTarget(path: string, state: unknown): string {
  if (cameFromManual(state)) return '/tarn-well/manual';
  const ping = path.indexOf('/ping/');
  return ping >= 0 ? path.slice(0, ping) : '/';
}
