import { render, screen } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import '../i18n';
import { SearchField } from './SearchField';

function SearchPage() {
  const [term, setTerm] = useState('');
  return (
    <>
      <input aria-label="Other field" />
      <textarea aria-label="Notes" />
      <p>Text outside</p>
      <SearchField value={term} onChange={setTerm} placeholder="Search games" />
    </>
  );
}

const search = () => screen.getByRole('textbox', { name: 'Search games' });

describe('SearchField', () => {
  it('announces the "/" shortcut on an input named by its placeholder', () => {
    render(<SearchPage />);
    expect(search()).toHaveAttribute('aria-keyshortcuts', '/');
  });

  it('takes the focus on "/" pressed outside any field, without typing it', async () => {
    const user = userEvent.setup();
    render(<SearchPage />);
    await user.click(screen.getByText('Text outside'));
    await user.keyboard('/');
    expect(search()).toHaveFocus();
    expect(search()).toHaveValue('');
  });

  it.each([
    ['in another input', 'Other field'],
    ['in a text area', 'Notes'],
  ])('lets "/" be typed %s', async (_where, name) => {
    const user = userEvent.setup();
    render(<SearchPage />);
    const other = screen.getByRole('textbox', { name });
    await user.click(other);
    await user.keyboard('a/b');
    expect(other).toHaveValue('a/b');
    expect(search()).not.toHaveFocus();
  });

  it.each(['Control', 'Alt', 'Meta'])('ignores %s+"/"', async (modifier) => {
    const user = userEvent.setup();
    render(<SearchPage />);
    await user.click(screen.getByText('Text outside'));
    await user.keyboard(`{${modifier}>}/{/${modifier}}`);
    expect(search()).not.toHaveFocus();
  });

  it('stops listening when it is removed', () => {
    const { unmount } = render(<SearchPage />);
    unmount();
    const press = new KeyboardEvent('keydown', { key: '/', bubbles: true, cancelable: true });
    document.body.dispatchEvent(press);
    expect(press.defaultPrevented).toBe(false);
  });

  it('clears the term with its clear button and keeps the focus in the field', async () => {
    const user = userEvent.setup();
    render(<SearchPage />);
    expect(screen.queryByRole('button', { name: 'Clear search' })).toBeNull();
    await user.type(search(), 'moon');
    await user.click(screen.getByRole('button', { name: 'Clear search' }));
    expect(search()).toHaveValue('');
    expect(search()).toHaveFocus();
    expect(screen.queryByRole('button', { name: 'Clear search' })).toBeNull();
  });
});
