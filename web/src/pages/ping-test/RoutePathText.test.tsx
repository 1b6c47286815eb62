import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { RoutePathText } from './RoutePathText';

const rendered = (path: unknown) => render(<RoutePathText path={path} />).container.innerHTML;

describe('a route path keeps inline formatting only', () => {
  it.each([
    { path: 'Seoul → <b>Tokyo</b><br>→ <strong>LA</strong>', html: 'Seoul → <b>Tokyo</b><br>→ <strong>LA</strong>' },
    { path: '<i>via</i> <em>Frankfurt</em> <span>relay</span>', html: '<i>via</i> <em>Frankfurt</em> <span>relay</span>' },
    { path: '<span class="x" style="color:red" data-id="1" aria-label="y">kept</span>', html: '<span>kept</span>' },
    { path: '<b onclick="alert(1)" id="b">bold</b>', html: '<b>bold</b>' },
    { path: 'a<script>alert(1)</script>b', html: 'ab' },
    { path: 'a<style>body{display:none}</style>b', html: 'ab' },
    { path: '<a href="javascript:alert(1)">link</a>', html: 'link' },
    { path: '<img src=x onerror="alert(1)">after', html: 'after' },
    { path: '<div><p>one</p><ul><li>two</li></ul></div>', html: 'onetwo' },
    { path: '<iframe src="https://example.invalid"></iframe>x', html: 'x' },
    { path: '<svg><g onload="alert(1)">shape</g></svg>', html: 'shape' },
    { path: '<table><tr><td>cell</td></tr></table>', html: 'cell' },
    { path: '<b><script>alert(1)</script>x</b>', html: '<b>x</b>' },
    { path: '<!-- note -->text &lt;b&gt;', html: 'text &lt;b&gt;' },
    { path: '<math><mi xlink:href="javascript:alert(1)">m</mi></math>', html: 'm' },
    { path: '<noscript><b>x</b></noscript>y', html: '<b>x</b>y' },
    { path: 42, html: '' },
    { path: null, html: '' },
  ])('$path', ({ path, html }) => {
    expect(rendered(path)).toBe(html);
  });
});
