export { PingTestPage } from './PingTestPage';
