import { act, render, screen } from '@testing-library/react';
import { createRef, useEffect, type ReactElement, type RefObject } from 'react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { ItemsProvider, useItems, type ItemsContextValue, type Item } from '../data';

/** The items context as the shell's catalogue load drives it, from outside the page. */
export interface CatalogueControl {
  /** A load that ended with these games. */
  show(items: readonly Item[]): void;
  /** A new load started: the list empties and loading is on. */
  startLoad(): void;
  /** A load that failed. */
  fail(): void;
  setRefetch(refetch: () => void): void;
}

function LocationProbe() {
  const location = useLocation();
  return <div data-testid="location">{JSON.stringify({ path: location.pathname, state: location.state as unknown })}</div>;
}

function ContextGrip({ contextRef }: { readonly contextRef: RefObject<ItemsContextValue | null> }) {
  const value = useItems();
  useEffect(() => {
    contextRef.current = value;
  });
  return null;
}

/** Renders one page under its route pattern at `entry`, with the items context controlled by the test. */
export function renderPage(page: ReactElement, pattern: string, entry: string) {
  const contextRef = createRef<ItemsContextValue>();
  const drive = (change: (value: ItemsContextValue) => void) => {
    act(() => {
      if (contextRef.current) change(contextRef.current);
    });
  };
  const catalogue: CatalogueControl = {
    show: (items) => {
      drive((value) => {
        value.setItems(items);
        value.setError(false);
        value.setLoading(false);
      });
    },
    startLoad: () => {
      drive((value) => {
        value.setItems([]);
        value.setError(false);
        value.setLoading(true);
      });
    },
    fail: () => {
      drive((value) => {
        value.setError(true);
        value.setLoading(false);
      });
    },
    setRefetch: (refetch) => {
      drive((value) => {
        value.setRefetchItems(refetch);
      });
    },
  };
  const rendered = render(
    <MemoryRouter initialEntries={[entry]}>
      <ItemsProvider>
        <ContextGrip contextRef={contextRef} />
        <Routes>
          <Route path={pattern} element={page} />
          <Route path="*" element={null} />
        </Routes>
        <LocationProbe />
      </ItemsProvider>
    </MemoryRouter>,
  );
  return { ...rendered, catalogue };
}

/** Where the page's router is now, and the state it was given. */
export function currentLocation(): { path: string; state: unknown } {
  return JSON.parse(screen.getByTestId('location').textContent) as { path: string; state: unknown };
}

/** A game of the catalogue, without an icon. */
export function game(iid: number, name: string, destinations: Item['destinations'] = []): Item {
  return { iid, name, icon_uri: '', destinations };
}
