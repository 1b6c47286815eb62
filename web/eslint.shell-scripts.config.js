// The shell's page scripts (platform/shell/bridge/*.js), linted with the page's tools. ESLint lints
// only files below the folder it runs in, so `npm run lint:shell-scripts` runs it from the
// repository root with this configuration.
import js from '@eslint/js';
import { defineConfig } from 'eslint/config';
import globals from 'globals';

export default defineConfig([
  {
    files: ['platform/shell/bridge/*.js'],
    extends: [js.configs.recommended],
    // Injected as classic scripts into the page.
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
]);
