// Localisation first: the translation service must exist before anything renders.
import './i18n/instance';
import './theme/global.css';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import { App } from './app/App';
import { ItemsProvider } from './data';
import { ThemeProvider } from './theme';

const root = document.getElementById('root');
if (root) {
  createRoot(root).render(
    <StrictMode>
      <BrowserRouter>
        <ThemeProvider>
          <ItemsProvider>
            <App />
          </ItemsProvider>
        </ThemeProvider>
      </BrowserRouter>
    </StrictMode>,
  );
}
