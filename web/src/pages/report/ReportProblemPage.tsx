import { Box } from '@mui/material';
import { useMemo, useState, useSyncExternalStore } from 'react';
import { useTranslation } from 'react-i18next';
import { useLocation } from 'react-router';
import { PageHeader } from '../../components';
import { itemsErrorLog, useItems } from '../../data';
import { normalizeLanguage } from '../../i18n';
import { useTheme } from '../../theme';
import { buildProblemReport } from './buildProblemReport';
import { DiagnosticInformation } from './DiagnosticInformation';
import { DiagnosticsStatus } from './DiagnosticsStatus';
import { descriptionCount, isSendableCount } from './descriptionCount';
import { ReceiptView } from './ReceiptView';
import { ReportForm } from './ReportForm';
import { reportRouterState } from './reportRouterState';
import { useDiagnosticsCollection } from './useDiagnosticsCollection';
import { useReportSending } from './useReportSending';

const subscribeToItemsErrors = (listener: () => void) => itemsErrorLog.subscribe(listener);
const itemsErrorsNow = () => itemsErrorLog.snapshot();

/** The problem report: a description, an optional ID and the native diagnostics, sent for a receipt. */
export function ReportProblemPage() {
  const { t, i18n } = useTranslation();
  const { theme } = useTheme();
  const { items, error: itemsError } = useItems();
  const itemsErrors = useSyncExternalStore(subscribeToItemsErrors, itemsErrorsNow);
  const location = useLocation();
  const { route, currentTest } = reportRouterState(location.state as unknown);

  const [description, setDescription] = useState('');
  const [orvantaId, setOrvantaId] = useState('');
  const [measurementsIncluded, setMeasurementsIncluded] = useState(true);
  const { diagnostics, failed, retry } = useDiagnosticsCollection();
  const { sending, errorMessage, receipt, send } = useReportSending();

  const report = useMemo(
    () =>
      diagnostics &&
      buildProblemReport(diagnostics, {
        description,
        orvantaId,
        locale: normalizeLanguage(i18n.language),
        theme,
        route,
        itemsLoaded: items.length,
        itemsError,
        itemsErrors,
        measurementsIncluded,
        ...(currentTest === undefined ? {} : { currentTest }),
      }),
    [
      diagnostics,
      description,
      orvantaId,
      i18n.language,
      theme,
      route,
      items,
      itemsError,
      itemsErrors,
      measurementsIncluded,
      currentTest,
    ],
  );
  const preview = useMemo(() => (report ? JSON.stringify(report.diagnostics, null, 2) : null), [report]);
  const count = descriptionCount(description);
  const canSend = report !== null && isSendableCount(count);

  const submit = () => {
    if (report && isSendableCount(count)) send(report);
  };

  return (
    <Box className="page-enter" sx={{ maxWidth: '760px', mx: 'auto' }}>
      <PageHeader
        eyebrow={t('Support')}
        title={t('Report a problem')}
        description={t('Tell us what happened so we can investigate.')}
      />
      {receipt ? (
        <ReceiptView reportId={receipt.report_id} />
      ) : (
        <ReportForm
          orvantaId={orvantaId}
          onOrvantaIdChange={setOrvantaId}
          description={description}
          onDescriptionChange={setDescription}
          count={count}
          sending={sending}
          canSend={canSend}
          errorMessage={errorMessage}
          onSubmit={submit}
        >
          <DiagnosticInformation
            measurementsIncluded={measurementsIncluded}
            onMeasurementsIncludedChange={setMeasurementsIncluded}
            disabled={sending}
          />
          <DiagnosticsStatus failed={failed} preview={preview} onRetry={retry} />
        </ReportForm>
      )}
    </Box>
  );
}
