import { render, screen } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PageErrorBoundary } from './PageErrorBoundary';

function Page({ broken }: { readonly broken: boolean }) {
  if (broken) throw new TypeError("Cannot read properties of null (reading 'name')");
  return <p>The page</p>;
}

const reload = vi.fn();

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  vi.stubGlobal('location', { reload });
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  reload.mockReset();
});

describe('a page that throws while it renders', () => {
  it('shows a plain error with a reload in place of an empty window', async () => {
    render(
      <PageErrorBoundary location="/destination/1">
        <Page broken />
      </PageErrorBoundary>,
    );
    expect(screen.getByRole('alert')).toHaveTextContent('This page could not be shown.');
    await userEvent.click(screen.getByRole('button', { name: 'Reload' }));
    expect(reload).toHaveBeenCalledOnce();
    expect(console.error).toHaveBeenCalledWith(
      'The page failed to render:',
      new TypeError("Cannot read properties of null (reading 'name')"),
      expect.any(String),
    );
  });

  it('is tried again at the next location', () => {
    const { rerender } = render(
      <PageErrorBoundary location="/destination/1">
        <Page broken />
      </PageErrorBoundary>,
    );
    rerender(
      <PageErrorBoundary location="/destination/1">
        <Page broken={false} />
      </PageErrorBoundary>,
    );
    expect(screen.queryByText('The page')).toBeNull();
    rerender(
      <PageErrorBoundary location="/">
        <Page broken={false} />
      </PageErrorBoundary>,
    );
    expect(screen.getByText('The page')).toBeInTheDocument();
  });
});
