// German table: the keys are the English sentences of the English table, the texts their German
// wording.
const deDE = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'Dunkelmodus',
  Help: 'Hilfe',
  Home: 'Start',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'Schnellstart',
  Settings: 'Einstellungen',
  'Game library': 'Spielebibliothek',
  Destinations: 'Ziele',
  Workspace: 'Arbeitsbereich',
  'Main navigation': 'Hauptnavigation',
  'Light Mode': 'Hellmodus',
  'Open menu': 'Menü öffnen',
  'Go back': 'Zurück',
  'Network diagnostics': 'Netzwerkdiagnose',
  'A better route starts here.': 'Eine bessere Route beginnt hier.',
  'Measure your connection before your next game.': 'Miss deine Verbindung vor deinem nächsten Spiel.',
  'Clear search': 'Suche löschen',
  'Report a problem': 'Problem melden',
  'Close menu': 'Menü schließen',
  'Page navigation': 'Seitennavigation',
  'Current page, {{page}}': 'Aktuelle Seite, {{page}}',
  'Go to page {{page}}': 'Zu Seite {{page}}',
  'First page': 'Erste Seite',
  'Last page': 'Letzte Seite',
  'Next page': 'Nächste Seite',
  'Previous page': 'Vorherige Seite',
  'This page could not be shown.': 'Diese Seite konnte nicht angezeigt werden.',
  Reload: 'Neu laden',

  // Browsing pages
  "Can't find your game?": 'Du findest dein Spiel nicht?',
  'Destination-based Ping Test': 'Ziel testen',
  'Enter a search term': 'Gib einen Suchbegriff ein',
  'Item not found.': 'Eintrag nicht gefunden.',
  'Loading...': 'Wird geladen …',
  'No destinations found': 'Keine Ziele gefunden',
  'No games found': 'Keine Spiele gefunden',
  'No servers available': 'Keine Server verfügbar',
  'Official Servers': 'Offizielle Server',
  'Private Servers': 'Private Server',
  'Search by destination name or region...': 'Nach Zielname oder Region suchen …',
  'Search by game name...': 'Nach Spielname suchen …',
  'Search for destinations you want to connect to and measure ping':
    'Finde ein Ziel und prüfe deinen Ping dorthin.',
  'Searching "{{term}}"': 'Ergebnisse für „{{term}}“',
  'Select Game': 'Spiel auswählen',
  'Select a server location to start ping testing': 'Wähle einen Serverstandort, um den Ping-Test zu starten',
  'Try a different search term': 'Versuche einen anderen Suchbegriff',
  'You can perform direct ping tests based on destinations':
    'Du kannst direkte Ping-Tests zu einzelnen Zielen durchführen',
  'You can search by location name or region': 'Du kannst nach Standortname oder Region suchen',
  '{{count}} destinations': '{{count}} Ziele',
  '{{count}} destinations_one': '{{count}} Ziel',
  '{{count}} destinations_other': '{{count}} Ziele',
  '{{count}} games': '{{count}} Spiele',
  '{{count}} games_one': '{{count}} Spiel',
  '{{count}} games_other': '{{count}} Spiele',
  'Measuring latency to orvanta nodes': 'Latenz zu den Orvanta-Knoten wird gemessen',
  'Latency measurement completed!': 'Latenzmessung abgeschlossen!',
  'Less guessing. Better gaming.': 'Weniger raten. Besser spielen.',
  'Browse destinations': 'Ziele durchsuchen',
  Retry: 'Erneut versuchen',
  'Round {{current}}/{{total}}': 'Runde {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'Spiele konnten nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.',
  'Could not load destinations. Check your connection and try again.':
    'Ziele konnten nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.',
  'Server selection': 'Serverauswahl',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'Miss die Latenz deiner Spiele und vergleiche Routen mit Orvanta VPN.',
  'Check your ping before you play.': 'Prüfe deinen Ping,\nbevor du spielst.',

  // Live ping test
  'Average RTT': 'Durchschnittlicher Ping',
  'Calculating optimal path...': 'Optimale Route wird berechnet …',
  'Current RTT': 'Aktueller Ping',
  'Destination not found.': 'Ziel nicht gefunden.',
  'Destination-based ping test': 'Ping-Test zu einem Ziel',
  'Measurement failed: {{error}}': 'Messung fehlgeschlagen: {{error}}',
  'Measuring...': 'Wird gemessen …',
  'No data': 'Keine Daten',
  Path: 'Route',
  'Path #{{number}}': 'Route {{number}}',
  'Ping Results (Direct Connection)': 'Ping der Direktverbindung',
  'Ping Results (With Orvanta VPN)': 'Geschätzte Routen mit Orvanta VPN',
  'Real-time RTT Graph': 'Live-Ping-Diagramm',
  'Shortest path calculation results are unreliable': 'Die berechneten kürzesten Routen sind unzuverlässig',
  Stable: 'Stabil',
  'Std Dev': 'Std.-Abw.',
  'Unknown error': 'Unbekannter Fehler',
  Unstable: 'Instabil',
  'Very stable': 'Sehr stabil',
  '{{count}} measurements': '{{count}} Messungen',
  '{{count}} measurements_one': '{{count}} Messung',
  '{{count}} measurements_other': '{{count}} Messungen',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '{{failed}} von {{total}} letzten Messungen fehlgeschlagen ({{percentage}} %)',
  'Connection test': 'Verbindungstest',
  'Latest measurement': 'Letzte Messung',
  'Could not calculate routes. Please try again.': 'Routen konnten nicht berechnet werden. Bitte versuche es erneut.',
  'No routes available.': 'Keine Routen verfügbar.',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': 'Geschätzt {{percent}} % niedrigerer Ping',
  'Direct connection · measured': 'Direktverbindung · gemessen',
  'Orvanta VPN · estimated': 'Orvanta VPN · geschätzt',
  'Based on the best available route estimate. Actual latency may vary.':
    'Basierend auf der besten verfügbaren Routenschätzung. Die tatsächliche Latenz kann abweichen.',
  'Explore Orvanta VPN': 'Orvanta VPN entdecken',
  'Could not open your browser. Visit {{url}}.': 'Dein Browser konnte nicht geöffnet werden. Besuche {{url}}.',

  // Settings and help pages
  '1. Select Game': '1. Spiel auswählen',
  '2. Select Server Location': '2. Serverstandort auswählen',
  '3. Ping Measurement': '3. Ping-Messung',
  '4. Analyze Results': '4. Ergebnisse auswerten',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> Stabile Verbindung, geringer Ressourcenverbrauch (empfohlen)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> Ausgewogene Leistung',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> Schnelle Messung, hoher Ressourcenverbrauch',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> Maximale Geschwindigkeit, sehr hoher Ressourcenverbrauch',
  'A program to measure network latency to game servers': 'Ein Programm zur Messung der Netzwerklatenz zu Spieleservern',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'Lege fest, wie viele Pings gleichzeitig gemessen werden. Höhere Werte beschleunigen die Messung, belasten aber das System stärker.',
  Advanced: 'Fortgeschritten',
  'Average RTT (Average)': 'Durchschnittliche RTT (Durchschnitt)',
  Caution: 'Vorsicht',
  'Changes will be applied after restart.': 'Änderungen werden nach einem Neustart übernommen.',
  'Concurrent Ping Tests': 'Gleichzeitige Ping-Tests',
  'Concurrent Pings': 'Gleichzeitige Pings',
  'Current value:': 'Aktueller Wert:',
  'Customize application behavior': 'Wähle deine Sprache und die Einstellungen für den Ping-Test.',
  'Tarn Well User Guide': 'Tarnwell-Benutzerhandbuch',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'Wenn Probleme auftreten oder du weitere Hilfe brauchst,<br />wende dich an das Support-Team von Orvanta Networks.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Gibt an, wie stark die Ping-Werte schwanken. Niedrigere Werte bedeuten eine stabilere Verbindung.',
  Language: 'Sprache',
  'Main Features': 'Hauptfunktionen',
  'Maximum number of concurrent ping tests': 'Wie viele Server gleichzeitig getestet werden.',
  'Packet Loss Rate (Packet Loss)': 'Paketverlustrate (Paketverlust)',
  Recommendations: 'Empfehlungen',
  Recommended: 'Empfohlen',
  Safe: 'Sicher',
  'Search Feature': 'Suchfunktion',
  'Search for or select the desired game from the list on the home screen.':
    'Suche das gewünschte Spiel oder wähle es aus der Liste auf der Startseite aus.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'Wähle auf der Startseite das Spiel aus, das du testen möchtest. Wenn du auf ein Spiel klickst, werden die verschiedenen Serverstandorte dieses Spiels angezeigt. Wähle den gewünschten Server aus, und die Ping-Messung startet automatisch.',
  'Select your preferred display language': 'Wähle die Sprache der App.',
  'Standard Deviation (Std Dev)': 'Standardabweichung (Std.-Abw.)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'Der Durchschnitt aller gemessenen Ping-Werte. Niedrigere Werte sorgen für ein besseres Spielerlebnis.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'Der Anteil verlorener Pakete. 0 % ist ideal, höhere Werte deuten auf eine schlechte Verbindungsqualität hin.',
  'Understanding Ping Results': 'Ping-Ergebnisse verstehen',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'Mit der Suchleiste oben auf der Startseite findest du dein Spiel schnell. Passende Spiele werden automatisch gefiltert, auch wenn du nur einen Teil des Namens eingibst.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'Wenn du ein Spiel auswählst, wird eine Liste der Serverstandorte angezeigt. Wähle den Server, den du testen möchtest.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'Sobald du einen Server auswählst, startet die Ping-Messung automatisch. Die Ergebnisse siehst du in Echtzeit.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'Du siehst Statistiken wie durchschnittliche Latenz, Standardabweichung und Paketverlustrate.',
  'You can turn dark mode on or off from the menu.': 'Den Dunkelmodus kannst du im Menü ein- oder ausschalten.',
  Preferences: 'Anpassung',
  'Could not load settings.': 'Einstellungen konnten nicht geladen werden.',
  'Could not save settings.': 'Einstellungen konnten nicht gespeichert werden.',
  'Language changed successfully': 'Sprache erfolgreich geändert',

  // Problem report
  Support: 'Support',
  'Tell us what happened so we can investigate.': 'Beschreibe uns, was passiert ist, damit wir der Sache nachgehen können.',
  'Report received': 'Meldung erhalten',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'Deine Meldung wurde vertraulich an den Orvanta-Support gesendet. Bewahre diese Bestätigung für Rückfragen auf.',
  'Report ID': 'Meldungs-ID',
  'Back to games': 'Zurück zu den Spielen',
  'What went wrong?': 'Was ist schiefgelaufen?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'Beschreibe das Problem, was du erwartet hast und wie es sich reproduzieren lässt.',
  'Diagnostic information': 'Diagnoseinformationen',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'App-Version, Betriebssystem, Sprache und App-Einstellungen werden mitgesendet. Die Meldung geht an den Orvanta-Support, sobald du auf „Meldung senden“ drückst.',
  'Include ping measurements': 'Ping-Messungen anhängen',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'Enthält die Relay-Latenz und, wenn du aus einem Test heraus meldest, das Spiel, die Serveradresse, die letzten Ping-Ergebnisse und die berechneten Routen.',
  'Preview diagnostic information': 'Vorschau der Diagnoseinformationen',
  'Send report': 'Meldung senden',
  'Sending...': 'Wird gesendet …',
  'Could not collect diagnostics.': 'Diagnosedaten konnten nicht erfasst werden.',
  'The report is too large. Turn off measurement attachments and try again.':
    'Die Meldung ist zu groß. Deaktiviere das Anhängen der Messungen und versuche es erneut.',
  'Could not send the report. Your description has been kept. Please try again.':
    'Die Meldung konnte nicht gesendet werden. Deine Beschreibung bleibt erhalten. Bitte versuche es erneut.',
  'Orvanta ID (optional)': 'Orvanta-ID (optional)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'Wenn du ein Orvanta-Konto hast, gib deine ID ein, damit die Meldung diesem Konto zugeordnet wird.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'Aktuelle Fehler beim Laden der Spieleliste werden mitgesendet, samt Anfrage-URLs, HTTP-Statuscodes und Antwortauszügen.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'Die Laufzeit der App wird mitgesendet. Sind Ping-Messungen angehängt, kommen der Fortschritt des Relay-Tests und die Upload-Ergebnisse hinzu.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'Wähle ein Spiel, um den Ping-Test zu starten',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'Aktueller Durchschnitt der Direktverbindung: <strong>{{direct}} ms</strong> → Mit Orvanta VPN: <strong>{{vpn}} ms</strong> (etwa <strong>{{improvement}} %</strong> Verbesserung)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'Wenn das Problem weiterhin besteht, melde es bitte in den Orvanta-Foren ({{url}}).',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'Einige Routen haben eine ungewöhnlich hohe erwartete RTT (über 1000 ms). Das Netzwerk ist möglicherweise instabil, oder es gibt vorübergehende Serverprobleme. Bitte versuche es später erneut oder melde das Problem in den Orvanta-Foren ({{url}}), falls es weiterhin besteht.',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'Mit Orvanta VPN erlebst du schnellere und stabilere Verbindungen. Probiere Orvanta ({{url}}) jetzt aus!',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 Ein besseres Spielerlebnis mit Orvanta VPN!',
  'Check your ping.': 'Prüfe deinen Ping.',
  'Before you play.': 'Bevor du spielst.',
  Deutsch: 'Deutsch',
  Español: 'Español',
  Malay: 'Malay',
  Português: 'Português',
  'Tiếng Việt': 'Tiếng Việt',
  Русский: 'Русский',
  ไทย: 'ไทย',
  日本語: '日本語',
  简体中文: '简体中文',
  繁體中文: '繁體中文',
};

export default deDE;
