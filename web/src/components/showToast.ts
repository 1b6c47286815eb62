import toast from 'react-hot-toast';

export type ToastKind = 'plain' | 'success' | 'error';

const toastOf = { plain: toast, success: toast.success, error: toast.error } as const;

/**
 * Shows a toast. One of the same kind and text that is still on screen is replaced by it and shown
 * for its full time again, so repeated confirmations never pile up.
 */
export function showToast(kind: ToastKind, text: string): void {
  toastOf[kind](text, { id: `${kind}:${text}` });
}
