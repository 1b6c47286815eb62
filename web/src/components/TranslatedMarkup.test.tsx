import { act, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { i18n } from '../i18n';
import { TranslatedMarkup } from './TranslatedMarkup';

const recommendation = '<strong>11-25:</strong> Balanced performance';
const closing = 'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.';

function markupOf(i18nKey: string): string {
  const { container } = render(
    <p>
      <TranslatedMarkup i18nKey={i18nKey} />
    </p>,
  );
  return container.innerHTML;
}

afterEach(async () => {
  await act(() => i18n.changeLanguage('en'));
});

describe('TranslatedMarkup', () => {
  it.each([
    [recommendation, '<p><strong>11-25:</strong> Balanced performance</p>'],
    [closing, '<p>If you encounter problems or need additional help,<br>please contact Orvanta Networks support team.</p>'],
  ])('renders the markup of %j as elements', (key, html) => {
    expect(markupOf(key)).toBe(html);
  });

  it('renders the current language and follows a change', async () => {
    const { container } = render(<TranslatedMarkup i18nKey={recommendation} />);
    await act(() => i18n.changeLanguage('ko'));
    expect(container.innerHTML).toBe('<strong>11-25:</strong> 균형 잡힌 성능');
  });

  it('makes no element of any other tag, nor of attributes', () => {
    const html = markupOf('<img src="x" onerror="alert(1)"> <script>alert(2)</script> <a href="javascript:x">go</a>');
    const probe = document.createElement('div');
    probe.innerHTML = html;
    expect(probe.querySelectorAll('img, script, a, [onerror], [href]')).toHaveLength(0);
    expect(probe.textContent).toContain('go');
  });
});
