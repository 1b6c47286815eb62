/// <reference types="vite/client" />

// Filled in at build time from the environment of the build (see vite.config.ts).
interface ImportMetaEnv {
  readonly TARNWELL_API_ORIGIN: string;
  readonly TARNWELL_ROUTE_ORIGIN: string;
  readonly TARNWELL_REPORT_ORIGIN: string;
  readonly TARNWELL_SITE_URL: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
