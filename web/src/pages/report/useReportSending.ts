import { useRef, useState } from 'react';
import { refreshReportDiagnostics } from './refreshReportDiagnostics';
import { sendReport } from './sendReport';
import type { ProblemReport, ReportReceipt } from './types';

/** Translation keys of the two send failures the page shows. */
export const tooLargeMessage = 'The report is too large. Turn off measurement attachments and try again.';
export const sendFailedMessage = 'Could not send the report. Your description has been kept. Please try again.';

export interface ReportSending {
  readonly sending: boolean;
  /** Translation key of the last send's failure; empty when there is none. */
  readonly errorMessage: string;
  readonly receipt: ReportReceipt | null;
  /** Refreshes the native values and sends; ignored while a send is under way. */
  readonly send: (report: ProblemReport) => void;
}

function messageFor(failure: unknown): string {
  return failure instanceof Error && failure.message === 'REPORT_TOO_LARGE' ? tooLargeMessage : sendFailedMessage;
}

/** One send at a time: the marker is a ref, set before anything is awaited, so a double submit sends once. */
export function useReportSending(): ReportSending {
  const inFlight = useRef(false);
  const [sending, setSending] = useState(false);
  const [errorMessage, setErrorMessage] = useState('');
  const [receipt, setReceipt] = useState<ReportReceipt | null>(null);

  const send = (report: ProblemReport) => {
    if (inFlight.current) return;
    inFlight.current = true;
    setSending(true);
    setErrorMessage('');
    refreshReportDiagnostics(report)
      .then(sendReport)
      .then(setReceipt, (failure: unknown) => {
        setErrorMessage(messageFor(failure));
      })
      .finally(() => {
        inFlight.current = false;
        setSending(false);
      });
  };
  return { sending, errorMessage, receipt, send };
}
