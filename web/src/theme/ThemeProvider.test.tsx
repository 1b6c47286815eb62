import { act, render, renderHook, screen } from '@testing-library/react';
import { userEvent } from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { ThemeProvider } from './ThemeProvider';
import { useTheme } from './themeMode';

function ModeButton() {
  const { theme, toggleTheme } = useTheme();
  return <button onClick={toggleTheme}>{theme}</button>;
}

describe('ThemeProvider', () => {
  it('starts light, and storage and data-theme follow every toggle', async () => {
    render(
      <ThemeProvider>
        <ModeButton />
      </ThemeProvider>,
    );
    const button = screen.getByRole('button');
    const seen = [];
    for (let toggle = 0; toggle < 3; toggle += 1) {
      seen.push([button.textContent, localStorage.getItem('theme'), document.documentElement.dataset.theme]);
      await userEvent.click(button);
    }
    expect(seen).toEqual([
      ['light', 'light', 'light'],
      ['dark', 'dark', 'dark'],
      ['light', 'light', 'light'],
    ]);
  });

  it.each([
    ['dark', 'dark'],
    ['Dark', 'light'],
    ['sepia', 'light'],
  ])('starts from a stored %j as %s', (stored, mode) => {
    localStorage.setItem('theme', stored);
    const { result } = renderHook(useTheme, { wrapper: ThemeProvider });
    expect(result.current.theme).toBe(mode);
    act(() => {
      result.current.toggleTheme();
    });
    expect(result.current.theme).toBe(mode === 'dark' ? 'light' : 'dark');
  });

  it('is required by useTheme', () => {
    expect(() => renderHook(useTheme)).toThrow('useTheme must be used within a ThemeProvider');
  });
});
