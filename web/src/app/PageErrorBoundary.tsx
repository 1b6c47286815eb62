import { Component, type ErrorInfo, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { RetryAlert } from '../components';

function PageFailure() {
  const { t } = useTranslation();
  return (
    <RetryAlert
      actionLabel={t('Reload')}
      onRetry={() => {
        window.location.reload();
      }}
    >
      {t('This page could not be shown.')}
    </RetryAlert>
  );
}

export interface PageErrorBoundaryProps {
  readonly children: ReactNode;
  /** The page's location: a failure is shown until the location changes. */
  readonly location: string;
}

interface PageErrorBoundaryState {
  readonly failed: boolean;
  /** The location the page was last rendered for. */
  readonly location: string;
}

/**
 * Whatever throws while the page of a route renders shows a plain error with a reload in the
 * frame, instead of leaving the window empty. Going to another location tries the page again.
 */
export class PageErrorBoundary extends Component<PageErrorBoundaryProps, PageErrorBoundaryState> {
  override state: PageErrorBoundaryState = { failed: false, location: this.props.location };

  static getDerivedStateFromProps(
    props: PageErrorBoundaryProps,
    state: PageErrorBoundaryState,
  ): Partial<PageErrorBoundaryState> | null {
    return props.location === state.location ? null : { failed: false, location: props.location };
  }

  static getDerivedStateFromError(): Partial<PageErrorBoundaryState> {
    return { failed: true };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error('The page failed to render:', error, info.componentStack);
  }

  override render(): ReactNode {
    return this.state.failed ? <PageFailure /> : this.props.children;
  }
}
