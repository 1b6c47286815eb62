// The page's layers, enforced: a page stands alone, the bridge knows nothing of the page, and
// local storage has one door (data/storage.ts) that only the data layer and the three keepers of
// the page's own preferences may use. Test code may seed and inspect storage directly.
import { readdirSync } from 'node:fs';
import importX, { createNodeResolver } from 'eslint-plugin-import-x';

const pages = readdirSync(new URL('./src/pages', import.meta.url), { withFileTypes: true })
  .filter((entry) => entry.isDirectory())
  .map((entry) => entry.name);

const testFiles = ['src/test/**', '**/*.test.{ts,tsx}', '**/*.bench.{ts,tsx}'];

const storageDoor = './src/data/storage.ts';

// i18n, theme and components sit below data/ (data/ imports i18n/), so these three reach the door
// directly rather than through data/index.ts, which would close an import cycle.
const preferenceKeepers = [
  'src/i18n/setup.ts',
  'src/theme/ThemeProvider.tsx',
  'src/components/useStoredSearchTerm.ts',
];

const zones = [
  ...pages.map((page) => ({
    target: `./src/pages/${page}`,
    from: './src/pages',
    except: [`./${page}`],
    message: 'A page never imports another page; share through components/ or data/.',
  })),
  {
    target: './src/bridge/**/!(*.test).ts',
    from: './src',
    except: ['./bridge'],
    message: 'The bridge imports nothing of the page.',
  },
  {
    target: './src/bridge/**/*.test.ts',
    from: './src',
    except: ['./bridge', './test'],
    message: 'Bridge tests use the bridge and the test fakes only.',
  },
  {
    target: ['./src/*.{ts,tsx}', './src/!(data)/**/*'],
    from: storageDoor,
    message: 'Local storage is read and written by data/ only.',
  },
];

const storageGlobals = ['localStorage', 'sessionStorage'].map((name) => ({
  name,
  message: 'Use the storage functions of data/storage.ts.',
}));

const storageProperties = ['window', 'globalThis'].flatMap((object) =>
  ['localStorage', 'sessionStorage'].map((property) => ({
    object,
    property,
    message: 'Use the storage functions of data/storage.ts.',
  })),
);

export default [
  {
    files: ['src/**/*.{ts,tsx}'],
    plugins: { 'import-x': importX },
    settings: {
      'import-x/resolver-next': [createNodeResolver({ extensions: ['.ts', '.tsx', '.js', '.json'] })],
    },
    rules: {
      // An import the resolver cannot follow would pass the zones unseen.
      'import-x/no-unresolved': 'error',
      'import-x/no-restricted-paths': ['error', { zones }],
      'no-restricted-globals': ['error', ...storageGlobals],
      'no-restricted-properties': ['error', ...storageProperties],
    },
  },
  {
    files: [storageDoor.slice(2), ...testFiles],
    rules: {
      'no-restricted-globals': 'off',
      'no-restricted-properties': 'off',
    },
  },
  {
    files: preferenceKeepers,
    rules: {
      'import-x/no-restricted-paths': [
        'error',
        { zones: zones.filter((zone) => zone.from !== storageDoor) },
      ],
    },
  },
];
