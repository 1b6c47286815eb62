import { act, cleanup } from '@testing-library/react';
import { afterEach, bench, describe } from 'vitest';
import '../../i18n';
import { installFakeShell } from '../../test/fakeShell';
import { game, renderPage } from '../../test/renderPage';
import { GameLibraryPage } from './GameLibraryPage';

// Catalogues with a few servers per game; the page renders one page of 24 tiles whatever the size.
const catalogueOf = (size: number) =>
  Array.from({ length: size }, (_, index) =>
  game(
    index + 1,
    `Game ${String(index + 1)}`,
    Array.from({ length: 1 + (index % 4) }, (_server, rid) => ({
      rid,
      location: 'Loopback',
      ip: '127.0.0.1',
      port: 10007,
      protocol: 'UDP',
      is_private: rid % 2,
      })),
    ),
  );
const catalogue = catalogueOf(1000);
const onePage = catalogueOf(24);

installFakeShell();
afterEach(() => {
  cleanup();
});

describe('the library page', () => {
  for (const [size, games] of [
    ['1,000 games', catalogue],
    ['24 games', onePage],
  ] as const) {
    bench(`first render of a loaded catalogue of ${size}`, () => {
      const { catalogue: control, unmount } = renderPage(<GameLibraryPage />, '/', '/');
      control.show(games);
      unmount();
    });
  }

  bench('a search term typed into 1,000 games', () => {
    localStorage.setItem('searchTerm', '');
    const { catalogue: control, getByRole, unmount } = renderPage(<GameLibraryPage />, '/', '/');
    control.show(catalogue);
    const field = getByRole('textbox', { name: 'Search by game name...' });
    act(() => {
      field.focus();
    });
    for (const term of ['g', 'ga', 'gam', 'game 9']) {
      act(() => {
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set?.call(field, term);
        field.dispatchEvent(new Event('input', { bubbles: true }));
      });
    }
    unmount();
  });
});
