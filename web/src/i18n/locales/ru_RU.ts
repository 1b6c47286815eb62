// Russian table: the keys are the English sentences of the English table, the texts their Russian
// wording.
const ruRU = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'Тёмная тема',
  Help: 'Справка',
  Home: 'Главная',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'Быстрый старт',
  Settings: 'Настройки',
  'Game library': 'Библиотека игр',
  Destinations: 'Направления',
  Workspace: 'Рабочая область',
  'Main navigation': 'Основная навигация',
  'Light Mode': 'Светлая тема',
  'Open menu': 'Открыть меню',
  'Go back': 'Назад',
  'Network diagnostics': 'Диагностика сети',
  'A better route starts here.': 'Лучший маршрут начинается здесь.',
  'Measure your connection before your next game.': 'Проверьте соединение перед следующей игрой.',
  'Clear search': 'Очистить поиск',
  'Report a problem': 'Сообщить о проблеме',
  'Close menu': 'Закрыть меню',
  'Page navigation': 'Навигация по страницам',
  'Current page, {{page}}': 'Текущая страница, {{page}}',
  'Go to page {{page}}': 'Перейти на страницу {{page}}',
  'First page': 'Первая страница',
  'Last page': 'Последняя страница',
  'Next page': 'Следующая страница',
  'Previous page': 'Предыдущая страница',
  'This page could not be shown.': 'Не удалось показать эту страницу.',
  Reload: 'Перезагрузить',

  // Browsing pages
  "Can't find your game?": 'Не нашли свою игру?',
  'Destination-based Ping Test': 'Проверить направление',
  'Enter a search term': 'Введите поисковый запрос',
  'Item not found.': 'Ничего не найдено.',
  'Loading...': 'Загрузка...',
  'No destinations found': 'Направления не найдены',
  'No games found': 'Игры не найдены',
  'No servers available': 'Нет доступных серверов',
  'Official Servers': 'Официальные серверы',
  'Private Servers': 'Частные серверы',
  'Search by destination name or region...': 'Поиск по названию направления или региону...',
  'Search by game name...': 'Поиск по названию игры...',
  'Search for destinations you want to connect to and measure ping':
    'Найдите направление и проверьте пинг до него.',
  'Searching "{{term}}"': 'Результаты по запросу «{{term}}»',
  'Select Game': 'Выбор игры',
  'Select a server location to start ping testing': 'Выберите расположение сервера, чтобы начать проверку пинга',
  'Try a different search term': 'Попробуйте другой запрос',
  'You can perform direct ping tests based on destinations':
    'Вы можете проверить прямой пинг до любого направления',
  'You can search by location name or region': 'Можно искать по названию места или региону',
  '{{count}} destinations': 'Направлений: {{count}}',
  '{{count}} destinations_one': '{{count}} направление',
  '{{count}} destinations_few': '{{count}} направления',
  '{{count}} destinations_many': '{{count}} направлений',
  '{{count}} destinations_other': '{{count}} направления',
  '{{count}} games': 'Игр: {{count}}',
  '{{count}} games_one': '{{count}} игра',
  '{{count}} games_few': '{{count}} игры',
  '{{count}} games_many': '{{count}} игр',
  '{{count}} games_other': '{{count}} игры',
  'Measuring latency to orvanta nodes': 'Измеряем задержку до узлов Orvanta',
  'Latency measurement completed!': 'Измерение задержки завершено!',
  'Less guessing. Better gaming.': 'Меньше догадок. Лучше игра.',
  'Browse destinations': 'Обзор направлений',
  Retry: 'Повторить',
  'Round {{current}}/{{total}}': 'Раунд {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'Не удалось загрузить игры. Проверьте подключение и повторите попытку.',
  'Could not load destinations. Check your connection and try again.':
    'Не удалось загрузить направления. Проверьте подключение и повторите попытку.',
  'Server selection': 'Выбор сервера',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'Измерьте задержку в играх и сравните маршруты с Orvanta VPN.',
  'Check your ping before you play.': 'Проверьте пинг\nперед игрой.',

  // Live ping test
  'Average RTT': 'Средний пинг',
  'Calculating optimal path...': 'Расчёт оптимального маршрута...',
  'Current RTT': 'Текущий пинг',
  'Destination not found.': 'Направление не найдено.',
  'Destination-based ping test': 'Проверка пинга до направления',
  'Measurement failed: {{error}}': 'Ошибка измерения: {{error}}',
  'Measuring...': 'Измерение...',
  'No data': 'Нет данных',
  Path: 'Маршрут',
  'Path #{{number}}': 'Маршрут № {{number}}',
  'Ping Results (Direct Connection)': 'Пинг при прямом соединении',
  'Ping Results (With Orvanta VPN)': 'Расчётные маршруты с Orvanta VPN',
  'Real-time RTT Graph': 'График пинга в реальном времени',
  'Shortest path calculation results are unreliable': 'Результаты расчёта кратчайшего маршрута ненадёжны',
  Stable: 'Стабильно',
  'Std Dev': 'Ст. откл.',
  'Unknown error': 'Неизвестная ошибка',
  Unstable: 'Нестабильно',
  'Very stable': 'Очень стабильно',
  '{{count}} measurements': 'Измерений: {{count}}',
  '{{count}} measurements_one': '{{count}} измерение',
  '{{count}} measurements_few': '{{count}} измерения',
  '{{count}} measurements_many': '{{count}} измерений',
  '{{count}} measurements_other': '{{count}} измерения',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    'Сбоев в последних измерениях: {{failed}} из {{total}} ({{percentage}}%)',
  'Connection test': 'Проверка соединения',
  'Latest measurement': 'Последнее измерение',
  'Could not calculate routes. Please try again.': 'Не удалось рассчитать маршруты. Повторите попытку.',
  'No routes available.': 'Нет доступных маршрутов.',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': 'Расчётный пинг ниже на {{percent}}%',
  'Direct connection · measured': 'Прямое соединение · измерение',
  'Orvanta VPN · estimated': 'Orvanta VPN · оценка',
  'Based on the best available route estimate. Actual latency may vary.':
    'По лучшей доступной оценке маршрута. Фактическая задержка может отличаться.',
  'Explore Orvanta VPN': 'Узнать об Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': 'Не удалось открыть браузер. Перейдите по адресу {{url}}.',

  // Settings and help pages
  '1. Select Game': '1. Выбор игры',
  '2. Select Server Location': '2. Выбор расположения сервера',
  '3. Ping Measurement': '3. Измерение пинга',
  '4. Analyze Results': '4. Анализ результатов',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> Стабильное соединение, низкая нагрузка на систему (рекомендуется)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> Сбалансированная производительность',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> Быстрое измерение, высокая нагрузка на систему',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> Максимальная скорость, очень высокая нагрузка на систему',
  'A program to measure network latency to game servers': 'Программа для измерения сетевой задержки до игровых серверов',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'Настройте, сколько пингов измеряется одновременно. Чем выше значение, тем быстрее измерение, но тем больше ресурсов системы оно использует.',
  Advanced: 'Для опытных',
  'Average RTT (Average)': 'Средний RTT (Среднее)',
  Caution: 'Осторожно',
  'Changes will be applied after restart.': 'Изменения вступят в силу после перезапуска.',
  'Concurrent Ping Tests': 'Одновременные проверки пинга',
  'Concurrent Pings': 'Одновременные пинги',
  'Current value:': 'Текущее значение:',
  'Customize application behavior': 'Выберите язык и параметры проверки пинга.',
  'Tarn Well User Guide': 'Руководство пользователя Tarnwell',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'Если у вас возникли проблемы или нужна дополнительная помощь,<br />обратитесь в службу поддержки Orvanta Networks.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Показывает разброс значений пинга. Чем ниже значение, тем стабильнее соединение.',
  Language: 'Язык',
  'Main Features': 'Основные возможности',
  'Maximum number of concurrent ping tests': 'Сколько серверов проверяется одновременно.',
  'Packet Loss Rate (Packet Loss)': 'Доля потерянных пакетов (Потери пакетов)',
  Recommendations: 'Рекомендации',
  Recommended: 'Рекомендуется',
  Safe: 'Безопасно',
  'Search Feature': 'Поиск',
  'Search for or select the desired game from the list on the home screen.':
    'Найдите нужную игру через поиск или выберите её из списка на главном экране.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'Выберите на главном экране игру, которую хотите проверить. После нажатия на игру появятся расположения её серверов. Выберите нужный сервер, и измерение пинга начнётся автоматически.',
  'Select your preferred display language': 'Выберите язык приложения.',
  'Standard Deviation (Std Dev)': 'Стандартное отклонение (Ст. откл.)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'Среднее всех измеренных значений пинга. Чем ниже значение, тем комфортнее игра.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'Процент потерянных пакетов. Идеально — 0%; более высокие значения говорят о плохом качестве соединения.',
  'Understanding Ping Results': 'Как понимать результаты пинга',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'Используйте строку поиска в верхней части главного экрана, чтобы быстро найти нужную игру. Подходящие игры отбираются автоматически, даже если ввести только часть названия.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'После выбора игры появится список расположений серверов. Выберите сервер, который хотите проверить.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'После выбора сервера измерение пинга начинается автоматически. Результаты видны в реальном времени.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'Доступна статистика: средняя задержка, стандартное отклонение и доля потерянных пакетов.',
  'You can turn dark mode on or off from the menu.': 'Тёмную тему можно включить или выключить в меню.',
  Preferences: 'Параметры',
  'Could not load settings.': 'Не удалось загрузить настройки.',
  'Could not save settings.': 'Не удалось сохранить настройки.',
  'Language changed successfully': 'Язык успешно изменён',

  // Problem report
  Support: 'Поддержка',
  'Tell us what happened so we can investigate.': 'Расскажите, что произошло, чтобы мы могли разобраться.',
  'Report received': 'Отчёт получен',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'Ваш отчёт конфиденциально отправлен в поддержку Orvanta. Сохраните это подтверждение для справки.',
  'Report ID': 'ID отчёта',
  'Back to games': 'Назад к играм',
  'What went wrong?': 'Что пошло не так?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'Опишите проблему, чего вы ожидали и как её воспроизвести.',
  'Diagnostic information': 'Диагностические данные',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'Прилагаются версия приложения, операционная система, язык и настройки приложения. Отчёт будет отправлен в поддержку Orvanta после нажатия кнопки «Отправить отчёт».',
  'Include ping measurements': 'Прикрепить измерения пинга',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'Включает задержку до ретрансляторов, а при отправке из проверки — игру, адрес сервера, последние результаты пинга и рассчитанные маршруты.',
  'Preview diagnostic information': 'Просмотреть диагностические данные',
  'Send report': 'Отправить отчёт',
  'Sending...': 'Отправка...',
  'Could not collect diagnostics.': 'Не удалось собрать диагностические данные.',
  'The report is too large. Turn off measurement attachments and try again.':
    'Отчёт слишком большой. Отключите прикрепление измерений и повторите попытку.',
  'Could not send the report. Your description has been kept. Please try again.':
    'Не удалось отправить отчёт. Ваше описание сохранено. Повторите попытку.',
  'Orvanta ID (optional)': 'Orvanta ID (необязательно)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'Если у вас есть учётная запись Orvanta, введите свой ID, чтобы привязать отчёт к ней.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'Прилагаются недавние ошибки загрузки списка игр с URL запросов, кодами состояния HTTP и фрагментами ответов.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'Прилагается время работы приложения. Если прикреплены измерения пинга, также включаются ход проверки ретрансляторов и результаты выгрузки.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'Выберите игру, чтобы начать проверку пинга',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'Среднее при прямом соединении сейчас: <strong>{{direct}} ms</strong> → С Orvanta VPN: <strong>{{vpn}} ms</strong> (улучшение примерно на <strong>{{improvement}}%</strong>)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'Если проблема не исчезнет, сообщите о ней на форумах Orvanta ({{url}}).',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'У некоторых маршрутов аномально высокий ожидаемый RTT (более 1000 ms). Возможно, сеть нестабильна или на серверах временные неполадки. Повторите попытку позже, а если проблема не исчезнет, сообщите о ней на форумах Orvanta ({{url}}).',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'С Orvanta VPN соединение становится быстрее и стабильнее. Попробуйте Orvanta ({{url}}) прямо сейчас!',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 Играйте комфортнее с Orvanta VPN!',
  'Check your ping.': 'Проверьте пинг.',
  'Before you play.': 'Перед игрой.',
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

export default ruRU;
