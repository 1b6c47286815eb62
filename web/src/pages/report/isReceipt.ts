import type { ReportReceipt } from './types';

const reportIdPattern = /^\d{14}-[a-f0-9]{32}$/;

/** Whether the report service's reply is an accepted receipt. */
export function isReceipt(reply: unknown): reply is ReportReceipt {
  if (typeof reply !== 'object' || reply === null) return false;
  const { status, report_id: reportId, forum_id: forumId, topic_id: topicId } = reply as Record<string, unknown>;
  return (
    status === 200 &&
    typeof reportId === 'string' &&
    reportIdPattern.test(reportId) &&
    forumId === 7 &&
    typeof topicId === 'number' &&
    Number.isInteger(topicId) &&
    topicId > 0
  );
}
