/** Origin of the product's web service (game catalogues, destination hints). */
export const apiOrigin: string = import.meta.env.TARNWELL_API_ORIGIN;

/** Origin of the route-calculation service. */
export const routeOrigin: string = import.meta.env.TARNWELL_ROUTE_ORIGIN;

/** Origin of the maker's report service. */
export const reportOrigin: string = import.meta.env.TARNWELL_REPORT_ORIGIN;

/** The maker's web site, opened in the system browser. */
export const siteUrl: string = import.meta.env.TARNWELL_SITE_URL;
