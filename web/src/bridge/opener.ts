import { invoke } from './invoke';

/** Opens an address in the system's default handler (its browser for web addresses). */
export async function openUrl(url: string): Promise<void> {
  await invoke('plugin:opener|open_url', { url });
}
