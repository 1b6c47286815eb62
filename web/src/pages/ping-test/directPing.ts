import { invoke } from '../../bridge';
import type { Destination } from '../../data';

/** The answer of the native `direct_ping` command. */
interface DirectPingResult {
  readonly rtt: number;
  readonly error: string | null;
}

/** The outcome of one probe: a refused call carries no value and the refusal's text. */
export interface ProbeOutcome {
  readonly rtt: number | null;
  readonly error: string | null;
}

function refusalText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  return reason instanceof Error ? reason.message : String(reason);
}

/** Probes the destination once, with its `ip`, `port` and `protocol` unchanged. */
export async function directPing({ ip, port, protocol }: Destination): Promise<ProbeOutcome> {
  try {
    const { rtt, error } = await invoke<DirectPingResult>('direct_ping', { ip, port, protocol });
    return { rtt, error };
  } catch (reason) {
    return { rtt: null, error: refusalText(reason) };
  }
}
