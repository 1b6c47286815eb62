export { GameServersPage } from './GameServersPage';
