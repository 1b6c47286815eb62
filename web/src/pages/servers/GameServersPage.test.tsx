import { screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import '../../i18n';
import type { Destination } from '../../data';
import { game, renderPage } from '../../test/renderPage';
import { GameServersPage } from './GameServersPage';

const server = (rid: number, location: string, isPrivate: number): Destination => ({
  rid,
  location,
  ip: '127.0.20.1',
  port: 10007,
  protocol: 'UDP',
  is_private: isPrivate,
});

const catalogue = [
  game(3, 'Harbour Racers', [server(1, 'East', 0)]),
  game(7, 'Moonbase Tactics', [
    server(4, 'Community West', 1),
    server(1, 'Seoul', 0),
    server(9, 'Staging', 2),
    server(2, 'Tokyo', 0),
    server(5, 'Community East', 1),
  ]),
  game(8, 'Lantern Arena', []),
  game(9, 'Odd Servers', [server(1, 'Nowhere', 3)]),
];

function renderServers(iid: string) {
  const rendered = renderPage(<GameServersPage />, '/destination/:iid', `/destination/${iid}`);
  return rendered;
}

/** Each shown group: its heading, its count chip and its rows with their links. */
function groups() {
  return screen.queryAllByRole('heading', { level: 2 }).map((heading) => {
    const section = heading.closest('section') ?? document.body;
    return {
      title: heading.textContent,
      count: section.querySelector('.MuiChip-label')?.textContent,
      rows: within(section)
        .getAllByRole('link')
        .map((row) => [row.textContent, row.getAttribute('href')]),
    };
  });
}

describe('the servers of a game', () => {
  it.each(['7', '007', '7.0'])('are found for the route id %s, grouped in catalogue order, links keeping the id', (iid) => {
    const { catalogue: items } = renderServers(iid);
    items.show(catalogue);
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('Moonbase Tactics');
    expect(groups()).toEqual([
      {
        title: 'Official Servers',
        count: '2',
        rows: [
          ['Seoul', `/destination/${iid}/ping/1`],
          ['Tokyo', `/destination/${iid}/ping/2`],
        ],
      },
      {
        title: 'Private Servers',
        count: '2',
        rows: [
          ['Community West', `/destination/${iid}/ping/4`],
          ['Community East', `/destination/${iid}/ping/5`],
        ],
      },
    ]);
    expect(screen.queryByText('No servers available')).toBeNull();
  });

  it.each([
    ['a game without servers', '8', 'No servers available'],
    ['a game whose servers are in neither group', '9', null],
  ])('shows only the header for %s', (_case, iid, note) => {
    const { catalogue: items } = renderServers(iid);
    items.show(catalogue);
    expect(screen.getByRole('heading', { level: 1 })).toBeInTheDocument();
    expect(groups()).toEqual([]);
    expect(screen.queryByText('No servers available')?.textContent ?? null).toBe(note);
  });

  it.each([
    ['an id that is not a number', 'abc', catalogue],
    ['an id no game has', '70', catalogue],
    ['an empty catalogue', '7', []],
  ])('says "Item not found." for %s', (_case, iid, items) => {
    const { catalogue: control } = renderServers(iid);
    control.show(items);
    expect(screen.getByText('Item not found.')).toBeInTheDocument();
    expect(screen.queryByRole('heading')).toBeNull();
  });

  it('shows a placeholder while the catalogue reloads, then the game of the new one', () => {
    const { catalogue: control, container } = renderServers('7');
    expect(container.querySelectorAll('.MuiSkeleton-root')).toHaveLength(1);
    control.show(catalogue);
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('Moonbase Tactics');

    control.startLoad();
    expect(screen.queryByRole('heading')).toBeNull();
    expect(container.querySelectorAll('.MuiSkeleton-root')).toHaveLength(1);
    control.show([game(7, 'ムーンベース', [server(1, 'ソウル', 0)])]);
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('ムーンベース');
    expect(groups().map((group) => group.rows)).toEqual([[['ソウル', '/destination/7/ping/1']]]);
  });
});
