import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';

// The service addresses are fixed into the page at build time; the native build passes its own.
const addressDefaults = {
  TARNWELL_API_ORIGIN: 'https://api.orvanta.example',
  TARNWELL_ROUTE_ORIGIN: 'https://route.orvanta.example',
  TARNWELL_REPORT_ORIGIN: 'https://support.orvanta.example',
  TARNWELL_SITE_URL: 'https://www.orvanta.example/',
};

/** An unset and an empty variable both mean: use the default. */
function nonEmpty(value: string | undefined): string | undefined {
  return value === '' ? undefined : value;
}

const addressDefines = Object.fromEntries(
  Object.entries(addressDefaults).map(([name, fallback]) => [
    `import.meta.env.${name}`,
    JSON.stringify(nonEmpty(process.env[name]) ?? fallback),
  ]),
);

export default defineConfig({
  plugins: [react()],
  define: addressDefines,
  // Everything the page needs is imported by the code; nothing is copied verbatim.
  publicDir: false,
  build: {
    outDir: '../dist',
    emptyOutDir: true,
    sourcemap: false,
    // The page is one script by design: it is embedded in the program and never fetched.
    chunkSizeWarningLimit: 2048,
  },
  server: {
    port: 1420,
    strictPort: true,
  },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{ts,tsx}'],
    setupFiles: ['src/test/setup.ts'],
    // Only a guard against a hang: a first render of the component library takes seconds on a busy machine.
    testTimeout: 60_000,
  },
});
