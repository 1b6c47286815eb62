import { act, render, screen, within } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, describe, expect, it } from 'vitest';
import { i18n } from '../../i18n';
import { HelpPage } from './HelpPage';

function ReportProbe() {
  const location = useLocation();
  return <output data-testid="report">{JSON.stringify({ path: location.pathname, state: location.state as unknown })}</output>;
}

function renderHelp() {
  return render(
    <MemoryRouter initialEntries={['/help']}>
      <Routes>
        <Route path="/help" element={<HelpPage />} />
        <Route path="/report-problem" element={<ReportProbe />} />
      </Routes>
    </MemoryRouter>,
  );
}

afterEach(async () => {
  await act(() => i18n.changeLanguage('en'));
});

describe('HelpPage', () => {
  it('shows its sections in order, each with its heading', () => {
    renderHelp();
    expect(screen.getAllByRole('heading').map((heading) => heading.textContent)).toEqual([
      'Tarnwell User Guide',
      'Quick Start',
      'Main Features',
      '1. Select Game',
      '2. Select Server Location',
      '3. Ping Measurement',
      '4. Analyze Results',
      'Search Feature',
      'Settings',
      'Understanding Ping Results',
    ]);
    expect(screen.getByText('Help')).toBeInTheDocument();
    expect(screen.getByText('A program to measure network latency to game servers')).toBeInTheDocument();
  });

  it.each([
    ['Settings', ['Concurrent Pings', 'Dark Mode']],
    ['Understanding Ping Results', ['Average RTT (Average)', 'Standard Deviation (Std Dev)', 'Packet Loss Rate (Packet Loss)']],
  ])('lists the terms of %j, a line between two, the list holding only its items', (section, terms) => {
    renderHelp();
    const card = screen.getByRole('heading', { name: section }).closest('section');
    if (!card) throw new Error(`no section ${section}`);
    const items = within(card).getAllByRole('listitem');
    expect(items.map((item) => item.firstElementChild?.firstElementChild?.textContent)).toEqual(terms);
    expect([...within(card).getByRole('list').children]).toEqual(items);
    expect(items.map((item) => getComputedStyle(item).borderTopStyle)).toEqual(
      terms.map((_term, index) => (index > 0 ? 'solid' : 'none')),
    );
  });

  it('breaks the closing text where its value has a line break', () => {
    renderHelp();
    const closing = screen.getByText(/If you encounter problems/);
    expect(closing.innerHTML).toBe(
      'If you encounter problems or need additional help,<br>please contact Orvanta Networks support team.',
    );
  });

  it('leads to the problem report without router state', async () => {
    renderHelp();
    const link = screen.getByRole('link', { name: 'Report a problem' });
    expect(link).toHaveAttribute('href', '/report-problem');
    await userEvent.click(link);
    expect(JSON.parse(screen.getByTestId('report').textContent)).toEqual({ path: '/report-problem', state: null });
  });
});
