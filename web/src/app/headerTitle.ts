const titles: readonly (readonly [path: string, title: string])[] = [
  ['/report-problem', 'Report a problem'],
  ['/settings', 'Settings'],
  ['/help', 'Help'],
  ['/tarn-well/manual', 'Destinations'],
];

/** The translation key of the header title for a path; every other path is the game library's. */
export function headerTitleKey(path: string): string {
  return titles.find(([titled]) => titled === path)?.[1] ?? 'Game library';
}
