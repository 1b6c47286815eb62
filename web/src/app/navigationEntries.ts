import BugReportOutlined from '@mui/icons-material/BugReportOutlined';
import HelpOutlineOutlined from '@mui/icons-material/HelpOutlineOutlined';
import Public from '@mui/icons-material/Public';
import SettingsOutlined from '@mui/icons-material/SettingsOutlined';
import SportsEsports from '@mui/icons-material/SportsEsports';
import type { SvgIconComponent } from '@mui/icons-material';

export interface NavigationEntry {
  /** Translation key of the label. */
  readonly label: string;
  readonly path: string;
  readonly Icon: SvgIconComponent;
  readonly isActive: (path: string) => boolean;
}

/** The entries of the navigation drawer, in their order. */
export const navigationEntries: readonly NavigationEntry[] = [
  {
    label: 'Game library',
    path: '/',
    Icon: SportsEsports,
    isActive: (path) => path === '/' || path.startsWith('/destination/'),
  },
  { label: 'Destinations', path: '/tarn-well/manual', Icon: Public, isActive: (path) => path === '/tarn-well/manual' },
  { label: 'Settings', path: '/settings', Icon: SettingsOutlined, isActive: (path) => path === '/settings' },
  { label: 'Help', path: '/help', Icon: HelpOutlineOutlined, isActive: (path) => path === '/help' },
  {
    label: 'Report a problem',
    path: '/report-problem',
    Icon: BugReportOutlined,
    isActive: (path) => path === '/report-problem',
  },
];
