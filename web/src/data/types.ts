/** One server of a game; `ip`, `port` and `protocol` go unchanged into `direct_ping`. */
export interface Destination {
  readonly rid: number;
  readonly location: string;
  readonly ip: string;
  readonly port: number;
  readonly protocol: string;
  /** 0 for an official server, 1 for a private one. */
  readonly is_private: number;
}

/** One game of a catalogue. */
export interface Item {
  readonly iid: number;
  readonly name: string;
  readonly icon_uri: string;
  readonly destinations: readonly Destination[];
}

/** A catalogue document: only `items` is checked; other members are kept as they came. */
export interface ItemsResponse {
  readonly items: readonly Item[];
  readonly [member: string]: unknown;
}

/** A destination offered for direct search. */
export interface DestinationHint {
  readonly iid: number;
  readonly rid: number;
  readonly location: string;
}

export interface DestinationHintsResponse {
  readonly destination_hints: readonly DestinationHint[];
}
