export { GameLibraryPage } from './GameLibraryPage';
