import { describe, expect, it } from 'vitest';
import { gameServersPath, pingTestPath } from './routePaths';

describe('paths built from ids', () => {
  it.each([
    { path: gameServersPath(9001), expected: '/destination/9001' },
    { path: pingTestPath('007', 2), expected: '/destination/007/ping/2' },
    { path: gameServersPath('../../settings'), expected: '/destination/..%2F..%2Fsettings' },
    { path: pingTestPath('http://evil.example/', '1?x#y'), expected: '/destination/http%3A%2F%2Fevil.example%2F/ping/1%3Fx%23y' },
  ])('$expected', ({ path, expected }) => {
    expect(path).toBe(expected);
  });
});
