import { act, screen, within } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import '../../i18n';
import { loadDestinationHints } from '../../data/loadDestinationHints';
import { deferred } from '../../test/fakeHttp';
import { currentLocation, renderPage } from '../../test/renderPage';
import { DestinationsPage } from './DestinationsPage';

vi.mock('../../data/loadDestinationHints', () => ({ loadDestinationHints: vi.fn() }));
const load = vi.mocked(loadDestinationHints);
const hints = [
  { iid: 9001, rid: 1, location: 'Seoul East' },
  { iid: 9001, rid: 2, location: 'Tokyo' },
  { iid: 9002, rid: 1, location: 'Busan (seoul region)' },
];

beforeEach(() => {
  load.mockReset();
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

const renderDestinations = () => renderPage(<DestinationsPage />, '/tarn-well/manual', '/tarn-well/manual');
const search = () => screen.getByRole('textbox', { name: 'Search by destination name or region...' });
const shownLocations = async () => {
  const list = await screen.findByRole('list');
  return within(list)
    .getAllByRole('button')
    .map((row) => row.textContent);
};
const chip = () => document.querySelector('.MuiChip-root');

describe('the destination search', () => {
  it.each([
    { term: '', shown: ['Seoul East', 'Tokyo', 'Busan (seoul region)'], chip: null },
    { term: ' ', shown: ['Seoul East', 'Tokyo', 'Busan (seoul region)'], chip: 'Results for “ ”' },
    { term: '  SEOUL ', shown: ['Seoul East', 'Busan (seoul region)'], chip: 'Results for “  SEOUL ”' },
    { term: 'kyo', shown: ['Tokyo'], chip: 'Results for “kyo”' },
  ])('for the stored term "$term" shows $shown', async ({ term, shown, chip: chipText }) => {
    localStorage.setItem('searchTermManual', term);
    load.mockResolvedValue({ destination_hints: hints });
    renderDestinations();
    expect(await shownLocations()).toEqual(shown);
    expect(search()).toHaveValue(term);
    expect(screen.getByText(`${String(shown.length)} destination${shown.length === 1 ? '' : 's'}`)).toBeInTheDocument();
    expect(chip()?.textContent ?? null).toBe(chipText);
  });

  it('tells a search without matches from no search, and the chip empties the term', async () => {
    const user = userEvent.setup({ delay: null });
    load.mockResolvedValue({ destination_hints: hints });
    renderDestinations();
    await shownLocations();
    await user.type(search(), 'paris');
    expect(screen.getByText('No destinations found')).toBeInTheDocument();
    expect(screen.getByText('Try a different search term')).toBeInTheDocument();
    expect(localStorage.getItem('searchTermManual')).toBe('paris');

    await user.clear(search());
    await user.type(search(), 'tok');
    await user.click(screen.getByTestId('CancelIcon'));
    expect(search()).toHaveValue('');
    expect(localStorage.getItem('searchTermManual')).toBe('');
    expect(await shownLocations()).toHaveLength(3);
  });

  it('asks for a term when there are no hints at all', async () => {
    load.mockResolvedValue({ destination_hints: [] });
    renderDestinations();
    expect(await screen.findByText('Enter a search term')).toBeInTheDocument();
    expect(screen.getByText('You can search by location name or region')).toBeInTheDocument();
    expect(localStorage.getItem('searchTermManual')).toBe('');
  });
});

describe('loading the hints', () => {
  it.each([
    ['a failed load', () => Promise.reject(new Error('Failed to fetch initial destination hints.'))],
    ['a document without a hints list', () => Promise.resolve({ hints: [] })],
    ['a null document', () => Promise.resolve(null)],
    ['a hints member that is no list', () => Promise.resolve({ destination_hints: 'Seoul' })],
  ])('reports %s, shows no hints and loads again on "Retry"', async (_case, failing) => {
    const user = userEvent.setup({ delay: null });
    load.mockImplementationOnce(failing);
    renderDestinations();
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Could not load destinations. Check your connection and try again.');
    expect(console.error).toHaveBeenCalledWith('Failed to load destination hints:', expect.anything());
    expect(screen.getByText('Enter a search term')).toBeInTheDocument();

    const second = deferred<unknown>();
    load.mockReturnValueOnce(second.promise);
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByRole('progressbar')).toBeInTheDocument();

    await act(async () => {
      second.resolve({ destination_hints: hints });
      await second.promise;
    });
    expect(await shownLocations()).toHaveLength(3);
    expect(load).toHaveBeenCalledTimes(2);
  });

  it('leaves out hints it cannot show or open, and says which', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    load.mockResolvedValue({
      destination_hints: [
        null,
        { iid: 1, rid: 1 },
        { iid: 1, rid: 2, location: 7 },
        hints[1],
        { iid: 'http://evil.example/', rid: 1, location: 'Elsewhere' },
        { iid: 9001, rid: '../../settings', location: 'Settings' },
      ],
    });
    renderDestinations();
    expect(await shownLocations()).toEqual(['Tokyo']);
    expect(warn).toHaveBeenCalledExactlyOnceWith(
      'Left out destination hints that cannot be shown: destination_hints[0]: not an object; ' +
        'destination_hints[1]: location is not text; destination_hints[2]: location is not text; ' +
        'destination_hints[4]: iid or rid is not a number; destination_hints[5]: iid or rid is not a number',
    );
  });
});

it('opens the ping test of a hint with the way back to the destinations', async () => {
  load.mockResolvedValue({ destination_hints: hints });
  renderDestinations();
  await userEvent.click(await screen.findByRole('button', { name: /Busan/ }));
  expect(console.log).toHaveBeenCalledWith('Hint clicked:', hints[2]);
  expect(currentLocation()).toEqual({
    path: '/destination/9002/ping/1',
    state: { fromManual: true, location: 'Busan (seoul region)' },
  });
});
