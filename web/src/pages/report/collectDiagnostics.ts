import { invoke } from '../../bridge';
import type { NativeDiagnostics } from './types';

/** The native diagnostics object; refused with the command's error text. */
export function collectDiagnostics(): Promise<NativeDiagnostics> {
  return invoke<NativeDiagnostics>('get_report_diagnostics');
}
