// Localisation first: the translation service must exist before anything renders.
import './i18n/instance';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';

const root = document.getElementById('root');
if (root) {
  createRoot(root).render(<StrictMode />);
}
