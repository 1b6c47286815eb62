import { act, screen, within } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { i18n } from '../../i18n';
import { deferred } from '../../test/fakeHttp';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../test/fakeShell';
import { currentLocation, game, renderPage } from '../../test/renderPage';
import { GameLibraryPage } from './GameLibraryPage';

const gamesNamed = (count: number, prefix = 'Game') =>
  Array.from({ length: count }, (_, index) => game(index + 1, `${prefix} ${String(index + 1)}`));

// Rendering MUI tiles in jsdom is slow on a busy machine; this bound only guards against a hang.
let shell: FakeShell;
let scrollTo: ReturnType<typeof vi.fn>;

beforeEach(() => {
  shell = installFakeShell();
  scrollTo = vi.fn();
  window.scrollTo = scrollTo as unknown as typeof window.scrollTo;
});
afterEach(async () => {
  await act(() => i18n.changeLanguage('en'));
  removeFakeShell();
});

const renderLibrary = () => renderPage(<GameLibraryPage />, '/', '/');
const search = () => screen.getByRole('textbox', { name: 'Search by game name...' });
const tileNames = () =>
  within(screen.getByRole('list', { name: 'Game library' }))
    .getAllByRole('link')
    .map((tile) => tile.querySelector('p')?.textContent);
const pageButtons = () =>
  within(screen.getByRole('navigation'))
    .getAllByRole('button')
    .map((button) => button.textContent)
    .filter((text) => /^\d+$/.test(text));

describe('search and paging', () => {
  it.each([
    { games: 49, pages: ['1', '2', '3'], lastPage: 1 },
    { games: 25, pages: ['1', '2'], lastPage: 1 },
    { games: 48, pages: ['1', '2'], lastPage: 24 },
  ])('$games games give pages $pages of 24 and a last one of $lastPage', async ({ games, pages, lastPage }) => {
    const user = userEvent.setup({ delay: null });
    const { catalogue } = renderLibrary();
    catalogue.show(gamesNamed(games));
    expect(tileNames()).toHaveLength(24);
    expect(screen.getByText(`${String(games)} games`)).toBeInTheDocument();
    expect(pageButtons()).toEqual(pages);

    await user.click(screen.getByRole('button', { name: `Go to page ${String(pages.length)}` }));
    expect(tileNames()).toHaveLength(lastPage);
    expect(tileNames()[0]).toBe(`Game ${String((pages.length - 1) * 24 + 1)}`);
    expect(scrollTo).toHaveBeenLastCalledWith({ top: 300, behavior: 'smooth' });
  });

  it('shows exactly 24 games on one page without a page control', () => {
    const { catalogue } = renderLibrary();
    catalogue.show(gamesNamed(24));
    expect(tileNames()).toHaveLength(24);
    expect(screen.queryByRole('navigation')).toBeNull();
  });

  it('shows the last page when a reload leaves fewer pages than the chosen one', async () => {
    const user = userEvent.setup({ delay: null });
    const { catalogue } = renderLibrary();
    catalogue.show(gamesNamed(49));
    await user.click(screen.getByRole('button', { name: 'Go to page 3' }));
    catalogue.startLoad();
    catalogue.show(gamesNamed(30));
    expect(tileNames()).toEqual(['Game 25', 'Game 26', 'Game 27', 'Game 28', 'Game 29', 'Game 30']);
    expect(screen.getByRole('button', { name: 'page 2' })).toHaveAttribute('aria-current', 'page');
  });

  it('goes back to page 1 at every change of the term, also by the clear button', async () => {
    const user = userEvent.setup({ delay: null });
    const { catalogue } = renderLibrary();
    catalogue.show(gamesNamed(49));
    await user.click(screen.getByRole('button', { name: 'Go to page 3' }));
    await user.type(search(), 'game');
    expect(tileNames()[0]).toBe('Game 1');

    await user.click(screen.getByRole('button', { name: 'Go to page 2' }));
    await user.click(screen.getByRole('button', { name: 'Clear search' }));
    expect(tileNames()[0]).toBe('Game 1');
  });

  it('matches a stored term with blanks in any letter case and shows it as stored', () => {
    localStorage.setItem('searchTerm', '  moon ');
    const { catalogue } = renderLibrary();
    catalogue.show([game(1, 'Moonbase'), game(2, 'Harbour Racers'), game(3, 'Blue MOON Rally'), game(4, 'Harbour Moon')]);
    expect(search()).toHaveValue('  moon ');
    expect(tileNames()).toEqual(['Moonbase', 'Blue MOON Rally', 'Harbour Moon']);
    expect(screen.getByText('3 games')).toBeInTheDocument();
  });

  it('folds nothing but letter case: accents and width stay as they are', async () => {
    const user = userEvent.setup({ delay: null });
    const { catalogue } = renderLibrary();
    catalogue.show([game(1, 'Pokémon Arena'), game(2, 'Pokemon Arena'), game(3, 'ＧＡＭＥ')]);
    await user.type(search(), 'POKÉ');
    expect(tileNames()).toEqual(['Pokémon Arena']);
    await user.clear(search());
    await user.type(search(), 'ｇａｍｅ');
    expect(screen.getAllByRole('link', { name: /ＧＡＭＥ/ })).toHaveLength(1);
  });

  it('writes the term to local storage at mount and at every change, also when empty', async () => {
    const user = userEvent.setup({ delay: null });
    const { catalogue } = renderLibrary();
    expect(localStorage.getItem('searchTerm')).toBe('');
    catalogue.show(gamesNamed(3));
    await user.type(search(), 'ga');
    expect(localStorage.getItem('searchTerm')).toBe('ga');
    await user.click(screen.getByRole('button', { name: 'Clear search' }));
    expect(localStorage.getItem('searchTerm')).toBe('');
  });
});

describe('the catalogue states', () => {
  it('shows 8 placeholders while loading and announces it politely', () => {
    renderLibrary();
    expect(within(screen.getByRole('list', { name: 'Loading...' })).getAllByRole('listitem')).toHaveLength(8);
    expect(screen.getByText('Loading...', { selector: '[aria-live="polite"]' })).toBeInTheDocument();
  });

  it('offers "Retry" on a failed load, which reloads the catalogue', async () => {
    const refetch = vi.fn();
    const { catalogue } = renderLibrary();
    catalogue.setRefetch(refetch);
    catalogue.fail();
    const alert = screen.getByRole('alert');
    expect(alert).toHaveTextContent('Could not load games. Check your connection and try again.');
    expect(screen.getByText('0 games')).toBeInTheDocument();
    await userEvent.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(refetch).toHaveBeenCalledOnce();
  });

  it('says no games were found, and offers "Clear search" only for a term', async () => {
    const user = userEvent.setup({ delay: null });
    const { catalogue } = renderLibrary();
    catalogue.show([]);
    expect(screen.getByText('No games found')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Clear search' })).toBeNull();

    catalogue.show(gamesNamed(2));
    await user.type(search(), 'zzz');
    expect(screen.getByText('No games found')).toBeInTheDocument();
    // The field's own clear button and the empty view's button carry the same name.
    const clearButtons = screen.getAllByRole('button', { name: 'Clear search' });
    expect(clearButtons).toHaveLength(2);
    await user.click(clearButtons[1] ?? document.body);
    expect(search()).toHaveValue('');
    expect(tileNames()).toEqual(['Game 1', 'Game 2']);
  });

  it('opens a game from its tile', async () => {
    const { catalogue } = renderLibrary();
    catalogue.show([game(42, 'Moonbase', [{ rid: 1, location: 'East', ip: '127.0.0.1', port: 1, protocol: 'UDP', is_private: 0 }])]);
    const tile = screen.getByRole('link', { name: /Moonbase/ });
    expect(tile).toHaveTextContent('1 destination');
    await userEvent.click(tile);
    expect(currentLocation().path).toBe('/destination/42');
  });
});

const progress = (round: number, completed: number, total: number, percentage: number) => ({
  completed,
  total,
  percentage,
  round,
  total_rounds: 3,
});

describe('the relay measurement progress', () => {
  const subscribed = async () => {
    await vi.waitFor(() => {
      expect(shell.listenerCount('ping-progress')).toBe(1);
      expect(shell.listenerCount('ping-complete')).toBe(1);
    });
  };
  const emit = (event: string, payload: unknown) => {
    act(() => {
      shell.emit(event, payload);
    });
  };
  const panel = () => screen.queryByRole('status');
  const completedAlert = () => screen.queryByText('Latency measurement completed!');

  it.each([
    { language: 'en', payload: progress(1, 120, 1234, 9.74), bar: '9.74', line: '120 / 1,234 · 9.7%' },
    { language: 'en', payload: progress(3, 10, 10, 104.2), bar: '100', line: '10 / 10 · 104.2%' },
    { language: 'en', payload: progress(1, 0, 5, -3), bar: '0', line: '0 / 5 · -3.0%' },
    { language: 'de_DE', payload: progress(2, 1500, 2000, 75), bar: '75', line: '1.500 / 2.000 · 75,0%' },
  ])('shows $payload.percentage % in $language as "$line"', async ({ language, payload, bar, line }) => {
    await act(() => i18n.changeLanguage(language));
    renderLibrary();
    await subscribed();
    emit('ping-progress', payload);
    const status = screen.getByRole('status');
    expect(status).toHaveTextContent(line);
    expect(status).toHaveTextContent(i18n.t('Round {{current}}/{{total}}', { current: payload.round, total: 3 }));
    const bars = within(status).getByRole('progressbar', { name: i18n.t('Measuring latency to orvanta nodes') });
    expect(bars).toHaveAttribute('aria-valuenow', bar);
  });

  it('swaps the panel for the completion alert and back, and the next cycle updates it', async () => {
    const user = userEvent.setup({ delay: null });
    renderLibrary();
    await subscribed();
    expect(panel()).toBeNull();
    emit('ping-progress', progress(3, 6, 6, 100));
    emit('ping-complete', null);
    expect(completedAlert()).toBeInTheDocument();
    expect(panel()).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(completedAlert()).toBeNull();
    expect(panel()).toHaveTextContent('Round 3/3');
    expect(panel()).toHaveTextContent('6 / 6 · 100.0%');

    emit('ping-complete', null);
    emit('ping-progress', progress(1, 1, 6, 16.7));
    expect(completedAlert()).toBeNull();
    expect(panel()).toHaveTextContent('Round 1/3');
    expect(panel()).toHaveTextContent('1 / 6 · 16.7%');
  });

  it('shows a completion before any progress alone, and nothing once it is closed', async () => {
    renderLibrary();
    await subscribed();
    emit('ping-complete', null);
    expect(completedAlert()).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(completedAlert()).toBeNull();
    expect(panel()).toBeNull();
  });

  it('forgets the progress when the page is left and opened again', async () => {
    const first = renderLibrary();
    await subscribed();
    emit('ping-progress', progress(2, 3, 6, 50));
    first.unmount();
    renderLibrary();
    await subscribed();
    expect(panel()).toBeNull();
  });

  it('removes both subscriptions at unmount, also when the shell confirms them only afterwards', async () => {
    const confirmation = deferred<undefined>();
    let nextId = 100;
    const heldBack = new Map<number, string>();
    shell.handle('plugin:event|listen', async (args) => {
      await confirmation.promise;
      const id = nextId++;
      heldBack.set(id, String(args.event));
      return id;
    });
    shell.handle('plugin:event|unlisten', (args) => {
      heldBack.delete(Number(args.eventId));
      return null;
    });
    const { unmount } = renderLibrary();
    unmount();
    await act(async () => {
      confirmation.resolve(undefined);
      await confirmation.promise;
    });
    await vi.waitFor(() => {
      expect(shell.callsOf('plugin:event|unlisten').map((args) => args.event).sort()).toEqual([
        'ping-complete',
        'ping-progress',
      ]);
    });
    expect([...heldBack.values()]).toEqual([]);
  });
});
