import type { ReactNode } from 'react';
import { Route, Routes } from 'react-router';
import { gameServersRoute, pingTestRoute } from '../components';
import { DestinationsPage } from '../pages/destinations';
import { HelpPage } from '../pages/help';
import { GameLibraryPage } from '../pages/library';
import { PingTestPage } from '../pages/ping-test';
import { ReportProblemPage } from '../pages/report';
import { GameServersPage } from '../pages/servers';
import { SettingsPage } from '../pages/settings';

/**
 * The routes of the page, in their declaration order; there is no catch-all route. A route whose
 * page is not there yet shows an empty main area.
 */
const routeTable: readonly { readonly path: string; readonly page: ReactNode }[] = [
  { path: '/', page: <GameLibraryPage /> },
  { path: gameServersRoute, page: <GameServersPage /> },
  { path: pingTestRoute, page: <PingTestPage /> },
  { path: '/help', page: <HelpPage /> },
  { path: '/tarn-well/manual', page: <DestinationsPage /> },
  { path: '/settings', page: <SettingsPage /> },
  { path: '/report-problem', page: <ReportProblemPage /> },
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
