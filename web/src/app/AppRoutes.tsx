import type { ReactNode } from 'react';
import { Route, Routes } from 'react-router';
import { HelpPage } from '../pages/help';
import { SettingsPage } from '../pages/settings';

/**
 * The routes of the page, in their declaration order; there is no catch-all route. A route whose
 * page is not there yet shows an empty main area.
 */
const routeTable: readonly { readonly path: string; readonly page: ReactNode }[] = [
  { path: '/', page: null },
  { path: '/destination/:iid', page: null },
  { path: '/destination/:iid/ping/:rid', page: null },
  { path: '/help', page: <HelpPage /> },
  { path: '/tarn-well/manual', page: null },
  { path: '/settings', page: <SettingsPage /> },
  { path: '/report-problem', page: null },
];

export function AppRoutes() {
  return (
    <Routes>
      {routeTable.map(({ path, page }) => (
        <Route key={path} path={path} element={page} />
      ))}
    </Routes>
  );
}
