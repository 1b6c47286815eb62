import type { ThemeOptions } from '@mui/material/styles';
import type { TFunction } from 'i18next';

/** The pagination's accessible texts from the page's own tables, in the lookup's language. */
export function paginationDefaults(lookup: TFunction): ThemeOptions {
  return {
    components: {
      MuiPagination: {
        defaultProps: {
          'aria-label': lookup('Page navigation'),
          getItemAriaLabel: (type, page, selected) => {
            switch (type) {
              case 'page':
                return selected ? lookup('Current page, {{page}}', { page }) : lookup('Go to page {{page}}', { page });
              case 'first':
                return lookup('First page');
              case 'last':
                return lookup('Last page');
              case 'next':
                return lookup('Next page');
              default:
                return lookup('Previous page');
            }
          },
        },
      },
    },
  };
}
