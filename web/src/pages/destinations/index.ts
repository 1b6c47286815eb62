export { DestinationsPage } from './DestinationsPage';
