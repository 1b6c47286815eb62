export { PageHeader, type PageHeaderProps } from './PageHeader';
export { SearchField, type SearchFieldProps } from './SearchField';
export { BrandLink, type BrandLinkProps } from './BrandLink';
export { ThemeToggle } from './ThemeToggle';
export { StatTile, type StatTileProps } from './StatTile';
export { GameIcon, type GameIconProps } from './GameIcon';
export { useStoredSearchTerm } from './useStoredSearchTerm';
export { TranslatedMarkup, type TranslatedMarkupProps } from './TranslatedMarkup';
export { StaticPageContainer } from './StaticPageContainer';
