/**
 * The route list exactly as the route service sent it: its elements are not checked, so a route
 * may lack a member, carry one of another type, or not be an object at all.
 */
export type RouteList = readonly unknown[];

/** The members of a route estimate that the page reads. */
export type RouteMember = 'path' | 'expected_rttavg' | 'expected_rttstd';

/** A member of one route, or undefined when the route is no object or lacks it. */
export function routeMember(route: unknown, member: RouteMember): unknown {
  return typeof route === 'object' && route !== null ? (route as Record<string, unknown>)[member] : undefined;
}

/** Estimates above this many milliseconds are shown but not trusted. */
export const reliableRttLimit = 1000;

/** Whether any route's average is above the limit of trust. */
export function hasUnreliableRoute(routes: RouteList): boolean {
  return routes.some((route) => {
    const average = routeMember(route, 'expected_rttavg');
    return typeof average === 'number' && average > reliableRttLimit;
  });
}
