import type { Destination, Item } from '../../data';
import type { PingSample } from './pingSample';
import type { RouteList } from './routePath';

/** What the problem-report page receives from the test; the keys are in the order it sends them. */
export interface PingReportState {
  readonly from: string;
  readonly measurements: {
    readonly game: { readonly iid: number; readonly name: string };
    readonly destination: Pick<Destination, 'rid' | 'location' | 'ip' | 'port' | 'protocol'>;
    readonly samples: readonly PingSample[];
    readonly paths: RouteList;
    readonly path_error?: string;
  };
}

export function pingReportState(
  from: string,
  item: Item,
  destination: Destination,
  samples: readonly PingSample[],
  routes: RouteList,
  routeError: string,
): PingReportState {
  const { rid, location, ip, port, protocol } = destination;
  return {
    from,
    measurements: {
      game: { iid: item.iid, name: item.name },
      destination: { rid, location, ip, port, protocol },
      samples,
      paths: routes,
      ...(routeError ? { path_error: routeError } : {}),
    },
  };
}
