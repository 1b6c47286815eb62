// Spanish (Spain) table: the keys are the English sentences of the English table, the texts their
// Spanish wording.
const esES = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'Modo oscuro',
  Help: 'Ayuda',
  Home: 'Inicio',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'Inicio rápido',
  Settings: 'Ajustes',
  'Game library': 'Biblioteca de juegos',
  Destinations: 'Destinos',
  Workspace: 'Espacio de trabajo',
  'Main navigation': 'Navegación principal',
  'Light Mode': 'Modo claro',
  'Open menu': 'Abrir menú',
  'Go back': 'Volver',
  'Network diagnostics': 'Diagnóstico de red',
  'A better route starts here.': 'Una ruta mejor empieza aquí.',
  'Measure your connection before your next game.': 'Mide tu conexión antes de tu próxima partida.',
  'Clear search': 'Borrar búsqueda',
  'Report a problem': 'Informar de un problema',
  'Close menu': 'Cerrar menú',
  'Page navigation': 'Navegación de páginas',
  'Current page, {{page}}': 'Página actual, {{page}}',
  'Go to page {{page}}': 'Ir a la página {{page}}',
  'First page': 'Primera página',
  'Last page': 'Última página',
  'Next page': 'Página siguiente',
  'Previous page': 'Página anterior',
  'This page could not be shown.': 'No se ha podido mostrar esta página.',
  Reload: 'Recargar',

  // Browsing pages
  "Can't find your game?": '¿No encuentras tu juego?',
  'Destination-based Ping Test': 'Probar un destino',
  'Enter a search term': 'Introduce un término de búsqueda',
  'Item not found.': 'Elemento no encontrado.',
  'Loading...': 'Cargando...',
  'No destinations found': 'No se han encontrado destinos',
  'No games found': 'No se han encontrado juegos',
  'No servers available': 'No hay servidores disponibles',
  'Official Servers': 'Servidores oficiales',
  'Private Servers': 'Servidores privados',
  'Search by destination name or region...': 'Buscar por nombre de destino o región...',
  'Search by game name...': 'Buscar por nombre de juego...',
  'Search for destinations you want to connect to and measure ping':
    'Busca un destino y comprueba tu ping.',
  'Searching "{{term}}"': 'Resultados para «{{term}}»',
  'Select Game': 'Seleccionar juego',
  'Select a server location to start ping testing': 'Selecciona la ubicación de un servidor para empezar la prueba de ping',
  'Try a different search term': 'Prueba con otro término de búsqueda',
  'You can perform direct ping tests based on destinations':
    'Puedes hacer pruebas de ping directas a cada destino',
  'You can search by location name or region': 'Puedes buscar por nombre de ubicación o región',
  '{{count}} destinations': '{{count}} destinos',
  '{{count}} destinations_one': '{{count}} destino',
  '{{count}} destinations_many': '{{count}} de destinos',
  '{{count}} destinations_other': '{{count}} destinos',
  '{{count}} games': '{{count}} juegos',
  '{{count}} games_one': '{{count}} juego',
  '{{count}} games_many': '{{count}} de juegos',
  '{{count}} games_other': '{{count}} juegos',
  'Measuring latency to orvanta nodes': 'Midiendo la latencia a los nodos de Orvanta',
  'Latency measurement completed!': '¡Medición de latencia completada!',
  'Less guessing. Better gaming.': 'Menos suposiciones. Mejores partidas.',
  'Browse destinations': 'Explorar destinos',
  Retry: 'Reintentar',
  'Round {{current}}/{{total}}': 'Ronda {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'No se han podido cargar los juegos. Comprueba tu conexión e inténtalo de nuevo.',
  'Could not load destinations. Check your connection and try again.':
    'No se han podido cargar los destinos. Comprueba tu conexión e inténtalo de nuevo.',
  'Server selection': 'Selección de servidor',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'Mide la latencia de tus juegos y compara rutas con Orvanta VPN.',
  'Check your ping before you play.': 'Comprueba tu ping\nantes de jugar.',

  // Live ping test
  'Average RTT': 'Ping medio',
  'Calculating optimal path...': 'Calculando la ruta óptima...',
  'Current RTT': 'Ping actual',
  'Destination not found.': 'Destino no encontrado.',
  'Destination-based ping test': 'Prueba de ping a un destino',
  'Measurement failed: {{error}}': 'Error en la medición: {{error}}',
  'Measuring...': 'Midiendo...',
  'No data': 'Sin datos',
  Path: 'Ruta',
  'Path #{{number}}': 'Ruta n.º {{number}}',
  'Ping Results (Direct Connection)': 'Ping de la conexión directa',
  'Ping Results (With Orvanta VPN)': 'Rutas estimadas con Orvanta VPN',
  'Real-time RTT Graph': 'Gráfico de ping en directo',
  'Shortest path calculation results are unreliable': 'Los resultados del cálculo de la ruta más corta no son fiables',
  Stable: 'Estable',
  'Std Dev': 'Desv. est.',
  'Unknown error': 'Error desconocido',
  Unstable: 'Inestable',
  'Very stable': 'Muy estable',
  '{{count}} measurements': '{{count}} mediciones',
  '{{count}} measurements_one': '{{count}} medición',
  '{{count}} measurements_many': '{{count}} de mediciones',
  '{{count}} measurements_other': '{{count}} mediciones',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    'Mediciones recientes fallidas: {{failed}} de {{total}} ({{percentage}} %)',
  'Connection test': 'Prueba de conexión',
  'Latest measurement': 'Última medición',
  'Could not calculate routes. Please try again.': 'No se han podido calcular las rutas. Inténtalo de nuevo.',
  'No routes available.': 'No hay rutas disponibles.',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': 'Ping estimado un {{percent}} % más bajo',
  'Direct connection · measured': 'Conexión directa · medición',
  'Orvanta VPN · estimated': 'Orvanta VPN · estimación',
  'Based on the best available route estimate. Actual latency may vary.':
    'Basado en la mejor estimación de ruta disponible. La latencia real puede variar.',
  'Explore Orvanta VPN': 'Descubre Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': 'No se ha podido abrir el navegador. Visita {{url}}.',

  // Settings and help pages
  '1. Select Game': '1. Seleccionar juego',
  '2. Select Server Location': '2. Seleccionar ubicación del servidor',
  '3. Ping Measurement': '3. Medición del ping',
  '4. Analyze Results': '4. Analizar resultados',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> Conexión estable, bajo consumo de recursos (recomendado)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> Rendimiento equilibrado',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> Medición rápida, alto consumo de recursos',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> Velocidad máxima, consumo de recursos muy alto',
  'A program to measure network latency to game servers': 'Un programa para medir la latencia de red a los servidores de juegos',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'Ajusta cuántos pings se pueden medir a la vez. Los valores más altos aceleran la medición, pero consumen más recursos del sistema.',
  Advanced: 'Avanzado',
  'Average RTT (Average)': 'RTT medio (Media)',
  Caution: 'Precaución',
  'Changes will be applied after restart.': 'Los cambios se aplicarán tras reiniciar.',
  'Concurrent Ping Tests': 'Pruebas de ping simultáneas',
  'Concurrent Pings': 'Pings simultáneos',
  'Current value:': 'Valor actual:',
  'Customize application behavior': 'Elige tu idioma y los ajustes de la prueba de ping.',
  'Tarn Well User Guide': 'Guía de usuario de Tarnwell',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'Si tienes problemas o necesitas más ayuda,<br />ponte en contacto con el equipo de soporte de Orvanta Networks.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Indica cuánto varían los valores de ping. Los valores más bajos indican una conexión más estable.',
  Language: 'Idioma',
  'Main Features': 'Funciones principales',
  'Maximum number of concurrent ping tests': 'Cuántos servidores se prueban a la vez.',
  'Packet Loss Rate (Packet Loss)': 'Tasa de pérdida de paquetes (Pérdida de paquetes)',
  Recommendations: 'Recomendaciones',
  Recommended: 'Recomendado',
  Safe: 'Seguro',
  'Search Feature': 'Función de búsqueda',
  'Search for or select the desired game from the list on the home screen.':
    'Busca el juego que quieras o selecciónalo en la lista de la pantalla de inicio.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'En la pantalla de inicio, selecciona el juego que quieras probar. Al hacer clic en un juego, se muestran las distintas ubicaciones de sus servidores. Selecciona el servidor que quieras y la medición del ping empezará automáticamente.',
  'Select your preferred display language': 'Elige el idioma de la aplicación.',
  'Standard Deviation (Std Dev)': 'Desviación estándar (Desv. est.)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'La media de todos los valores de ping medidos. Cuanto más bajo, mejor experiencia de juego.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'El porcentaje de paquetes perdidos. Lo ideal es un 0 %; los valores más altos indican una conexión de mala calidad.',
  'Understanding Ping Results': 'Cómo interpretar los resultados de ping',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'Usa la barra de búsqueda de la parte superior de la pantalla de inicio para encontrar rápidamente tu juego. Los juegos se filtran automáticamente aunque solo escribas parte del nombre.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'Al seleccionar un juego, se muestra una lista de ubicaciones de servidores. Elige el servidor que quieras probar.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'Al seleccionar un servidor, la medición del ping empieza automáticamente. Puedes ver los resultados en tiempo real.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'Puedes consultar estadísticas como la latencia media, la desviación estándar y la tasa de pérdida de paquetes.',
  'You can turn dark mode on or off from the menu.': 'Puedes activar o desactivar el modo oscuro desde el menú.',
  Preferences: 'Preferencias',
  'Could not load settings.': 'No se han podido cargar los ajustes.',
  'Could not save settings.': 'No se han podido guardar los ajustes.',
  'Language changed successfully': 'Idioma cambiado correctamente',

  // Problem report
  Support: 'Soporte',
  'Tell us what happened so we can investigate.': 'Cuéntanos qué ha pasado para que podamos investigarlo.',
  'Report received': 'Informe recibido',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'Tu informe se ha enviado de forma privada al soporte de Orvanta. Guarda este justificante como referencia.',
  'Report ID': 'ID del informe',
  'Back to games': 'Volver a los juegos',
  'What went wrong?': '¿Qué ha fallado?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'Describe el problema, lo que esperabas que pasara y cómo reproducirlo.',
  'Diagnostic information': 'Información de diagnóstico',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'Se incluyen la versión de la aplicación, el sistema operativo, el idioma y los ajustes de la aplicación. El informe se envía al soporte de Orvanta cuando pulsas «Enviar informe».',
  'Include ping measurements': 'Incluir mediciones de ping',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'Incluye la latencia de los relés y, si informas desde una prueba, el juego, la dirección del servidor, los últimos resultados de ping y las rutas calculadas.',
  'Preview diagnostic information': 'Vista previa de la información de diagnóstico',
  'Send report': 'Enviar informe',
  'Sending...': 'Enviando...',
  'Could not collect diagnostics.': 'No se ha podido recopilar el diagnóstico.',
  'The report is too large. Turn off measurement attachments and try again.':
    'El informe es demasiado grande. Desactiva la inclusión de mediciones e inténtalo de nuevo.',
  'Could not send the report. Your description has been kept. Please try again.':
    'No se ha podido enviar el informe. Se ha conservado tu descripción. Inténtalo de nuevo.',
  'Orvanta ID (optional)': 'ID de Orvanta (opcional)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'Si tienes una cuenta de Orvanta, introduce tu ID para registrar el informe en esa cuenta.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'Se incluyen los errores recientes de la lista de juegos, con las URL de las solicitudes, los códigos de estado HTTP y fragmentos de las respuestas.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'Se incluye el tiempo de actividad de la aplicación. Si se adjuntan mediciones de ping, también se incluyen el progreso de la prueba de relés y los resultados de la subida.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'Elige un juego para empezar la prueba de ping',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'Media actual con conexión directa: <strong>{{direct}} ms</strong> → Con Orvanta VPN: <strong>{{vpn}} ms</strong> (una mejora de aproximadamente el <strong>{{improvement}} %</strong>)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'Si el problema continúa, infórmalo en los foros de Orvanta ({{url}}).',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'Algunas rutas tienen un RTT previsto anormalmente alto (más de 1000 ms). Es posible que la red sea inestable o que haya problemas temporales en los servidores. Inténtalo de nuevo más tarde o, si el problema continúa, infórmalo en los foros de Orvanta ({{url}}).',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'Con Orvanta VPN disfrutarás de conexiones más rápidas y estables. ¡Prueba Orvanta ({{url}}) ahora!',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 ¡Mejora tu experiencia de juego con Orvanta VPN!',
  'Check your ping.': 'Comprueba tu ping.',
  'Before you play.': 'Antes de jugar.',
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

export default esES;
