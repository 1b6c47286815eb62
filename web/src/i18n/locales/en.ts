// The keys are the English sentences; a text differs from its key only where the key is an old
// wording kept for the lookups.
const en = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'Dark Mode',
  Help: 'Help',
  Home: 'Home',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'Quick Start',
  Settings: 'Settings',
  'Game library': 'Game library',
  Destinations: 'Destinations',
  Workspace: 'Workspace',
  'Main navigation': 'Main navigation',
  'Light Mode': 'Light Mode',
  'Open menu': 'Open menu',
  'Go back': 'Go back',
  'Network diagnostics': 'Network diagnostics',
  'A better route starts here.': 'A better route starts here.',
  'Measure your connection before your next game.': 'Measure your connection before your next game.',
  'Clear search': 'Clear search',
  'Report a problem': 'Report a problem',
  'Close menu': 'Close menu',
  'Page navigation': 'Page navigation',
  'Current page, {{page}}': 'Current page, {{page}}',
  'Go to page {{page}}': 'Go to page {{page}}',
  'First page': 'First page',
  'Last page': 'Last page',
  'Next page': 'Next page',
  'Previous page': 'Previous page',
  'This page could not be shown.': 'This page could not be shown.',
  Reload: 'Reload',

  // Browsing pages
  "Can't find your game?": "Can't find your game?",
  'Destination-based Ping Test': 'Test a destination',
  'Enter a search term': 'Enter a search term',
  'Item not found.': 'Item not found.',
  'Loading...': 'Loading...',
  'No destinations found': 'No destinations found',
  'No games found': 'No games found',
  'No servers available': 'No servers available',
  'Official Servers': 'Official Servers',
  'Private Servers': 'Private Servers',
  'Search by destination name or region...': 'Search by destination name or region...',
  'Search by game name...': 'Search by game name...',
  'Search for destinations you want to connect to and measure ping':
    'Find a destination and check its ping.',
  'Searching "{{term}}"': 'Results for “{{term}}”',
  'Select Game': 'Select Game',
  'Select a server location to start ping testing': 'Select a server location to start ping testing',
  'Try a different search term': 'Try a different search term',
  'You can perform direct ping tests based on destinations':
    'You can perform direct ping tests based on destinations',
  'You can search by location name or region': 'You can search by location name or region',
  '{{count}} destinations': '{{count}} destinations',
  '{{count}} destinations_one': '{{count}} destination',
  '{{count}} destinations_other': '{{count}} destinations',
  '{{count}} games': '{{count}} games',
  '{{count}} games_one': '{{count}} game',
  '{{count}} games_other': '{{count}} games',
  'Measuring latency to orvanta nodes': 'Measuring latency to orvanta nodes',
  'Latency measurement completed!': 'Latency measurement completed!',
  'Less guessing. Better gaming.': 'Less guessing. Better gaming.',
  'Browse destinations': 'Browse destinations',
  Retry: 'Retry',
  'Round {{current}}/{{total}}': 'Round {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'Could not load games. Check your connection and try again.',
  'Could not load destinations. Check your connection and try again.':
    'Could not load destinations. Check your connection and try again.',
  'Server selection': 'Server selection',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'Measure your game latency and compare routes with Orvanta VPN.',
  'Check your ping before you play.': 'Check your ping.\nBefore you play.',

  // Live ping test
  'Average RTT': 'Average ping',
  'Calculating optimal path...': 'Calculating optimal path...',
  'Current RTT': 'Current ping',
  'Destination not found.': 'Destination not found.',
  'Destination-based ping test': 'Destination-based ping test',
  'Measurement failed: {{error}}': 'Measurement failed: {{error}}',
  'Measuring...': 'Measuring...',
  'No data': 'No data',
  Path: 'Path',
  'Path #{{number}}': 'Path #{{number}}',
  'Ping Results (Direct Connection)': 'Direct connection ping',
  'Ping Results (With Orvanta VPN)': 'Estimated routes with Orvanta VPN',
  'Real-time RTT Graph': 'Live ping graph',
  'Shortest path calculation results are unreliable': 'Shortest path calculation results are unreliable',
  Stable: 'Stable',
  'Std Dev': 'Std Dev',
  'Unknown error': 'Unknown error',
  Unstable: 'Unstable',
  'Very stable': 'Very stable',
  '{{count}} measurements': '{{count}} measurements',
  '{{count}} measurements_one': '{{count}} measurement',
  '{{count}} measurements_other': '{{count}} measurements',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)',
  'Connection test': 'Connection test',
  'Latest measurement': 'Latest measurement',
  'Could not calculate routes. Please try again.': 'Could not calculate routes. Please try again.',
  'No routes available.': 'No routes available.',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': '{{percent}}% lower estimated ping',
  'Direct connection · measured': 'Direct connection · measured',
  'Orvanta VPN · estimated': 'Orvanta VPN · estimated',
  'Based on the best available route estimate. Actual latency may vary.':
    'Based on the best available route estimate. Actual latency may vary.',
  'Explore Orvanta VPN': 'Explore Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': 'Could not open your browser. Visit {{url}}.',

  // Settings and help pages
  '1. Select Game': '1. Select Game',
  '2. Select Server Location': '2. Select Server Location',
  '3. Ping Measurement': '3. Ping Measurement',
  '4. Analyze Results': '4. Analyze Results',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> Stable connection, low resource usage (recommended)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> Balanced performance',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> Fast measurement, high resource usage',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> Maximum speed, very high resource usage',
  'A program to measure network latency to game servers': 'A program to measure network latency to game servers',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.',
  Advanced: 'Advanced',
  'Average RTT (Average)': 'Average RTT (Average)',
  Caution: 'Caution',
  'Changes will be applied after restart.': 'Changes will be applied after restart.',
  'Concurrent Ping Tests': 'Concurrent ping tests',
  'Concurrent Pings': 'Concurrent Pings',
  'Current value:': 'Current value:',
  'Customize application behavior': 'Choose your language and ping test settings.',
  'Tarn Well User Guide': 'Tarnwell User Guide',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Indicates the variability of ping values. Lower values indicate more stable connections.',
  Language: 'Language',
  'Main Features': 'Main Features',
  'Maximum number of concurrent ping tests': 'How many servers to test at the same time.',
  'Packet Loss Rate (Packet Loss)': 'Packet Loss Rate (Packet Loss)',
  Recommendations: 'Recommendations',
  Recommended: 'Recommended',
  Safe: 'Safe',
  'Search Feature': 'Search Feature',
  'Search for or select the desired game from the list on the home screen.':
    'Search for or select the desired game from the list on the home screen.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.',
  'Select your preferred display language': 'Choose the language used in the app.',
  'Standard Deviation (Std Dev)': 'Standard Deviation (Std Dev)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'The average of all measured ping values. Lower values provide better gaming experience.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.',
  'Understanding Ping Results': 'Understanding Ping Results',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'When you select a game, a list of server locations will be displayed. Choose the server you want to test.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'When you select a server, ping measurement starts automatically. You can view results in real-time.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'You can check statistics such as average latency, standard deviation, and packet loss rate.',
  'You can turn dark mode on or off from the menu.': 'You can turn dark mode on or off from the menu.',
  Preferences: 'Preferences',
  'Could not load settings.': 'Could not load settings.',
  'Could not save settings.': 'Could not save settings.',
  'Language changed successfully': 'Language changed successfully',

  // Problem report
  Support: 'Support',
  'Tell us what happened so we can investigate.': 'Tell us what happened so we can investigate.',
  'Report received': 'Report received',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'Your report was sent privately to Orvanta support. Keep this receipt for reference.',
  'Report ID': 'Report ID',
  'Back to games': 'Back to games',
  'What went wrong?': 'What went wrong?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'Describe the issue, what you expected, and how to reproduce it.',
  'Diagnostic information': 'Diagnostic information',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.',
  'Include ping measurements': 'Include ping measurements',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.',
  'Preview diagnostic information': 'Preview diagnostic information',
  'Send report': 'Send report',
  'Sending...': 'Sending...',
  'Could not collect diagnostics.': 'Could not collect diagnostics.',
  'The report is too large. Turn off measurement attachments and try again.':
    'The report is too large. Turn off measurement attachments and try again.',
  'Could not send the report. Your description has been kept. Please try again.':
    'Could not send the report. Your description has been kept. Please try again.',
  'Orvanta ID (optional)': 'Orvanta ID (optional)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'If you have a Orvanta account, enter your ID to register the report under that account.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'Choose a game to start ping testing',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'If this issue persists, please report it to Orvanta Forums ({{url}}).',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 Get a better gaming experience with Orvanta VPN!',
  'Check your ping.': 'Check your ping.',
  'Before you play.': 'Before you play.',
  'A faster route is available.': 'A faster route is available.',
  'Estimated with Orvanta VPN': 'Estimated with Orvanta VPN',
};

export default en;
