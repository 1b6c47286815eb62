// Traditional Chinese table: the keys are the English sentences of en.ts, in the same order.
const zhHant = {
  // Frame, drawer, theme and pagination
  'Dark Mode': '深色模式',
  Help: '說明',
  Home: '首頁',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': '快速入門',
  Settings: '設定',
  'Game library': '遊戲庫',
  Destinations: '目標',
  Workspace: '工作區',
  'Main navigation': '主要導覽',
  'Light Mode': '淺色模式',
  'Open menu': '開啟選單',
  'Go back': '返回',
  'Network diagnostics': '網路診斷',
  'A better route starts here.': '更好的線路，從這裡開始。',
  'Measure your connection before your next game.': '開始下一場遊戲前，先測測你的網路連線。',
  'Clear search': '清除搜尋',
  'Report a problem': '回報問題',
  'Close menu': '關閉選單',
  'Page navigation': '分頁導覽',
  'Current page, {{page}}': '目前頁面，第 {{page}} 頁',
  'Go to page {{page}}': '前往第 {{page}} 頁',
  'First page': '第一頁',
  'Last page': '最後一頁',
  'Next page': '下一頁',
  'Previous page': '上一頁',
  'This page could not be shown.': '無法顯示此頁面。',
  Reload: '重新載入',

  // Browsing pages
  "Can't find your game?": '找不到你的遊戲？',
  'Destination-based Ping Test': '測試目標',
  'Enter a search term': '請輸入搜尋關鍵字',
  'Item not found.': '找不到該項目。',
  'Loading...': '載入中...',
  'No destinations found': '找不到目標',
  'No games found': '找不到遊戲',
  'No servers available': '目前沒有可用的伺服器',
  'Official Servers': '官方伺服器',
  'Private Servers': '私人伺服器',
  'Search by destination name or region...': '依目標名稱或地區搜尋...',
  'Search by game name...': '依遊戲名稱搜尋...',
  'Search for destinations you want to connect to and measure ping':
    '尋找目標，檢查它的延遲。',
  'Searching "{{term}}"': '「{{term}}」的搜尋結果',
  'Select Game': '選擇遊戲',
  'Select a server location to start ping testing': '選擇伺服器位置以開始延遲測試',
  'Try a different search term': '請試試其他關鍵字',
  'You can perform direct ping tests based on destinations':
    '你可以依目標直接進行延遲測試',
  'You can search by location name or region': '可依地點名稱或地區搜尋',
  '{{count}} destinations': '{{count}} 個目標',
  '{{count}} destinations_other': '{{count}} 個目標',
  '{{count}} games': '{{count}} 款遊戲',
  '{{count}} games_other': '{{count}} 款遊戲',
  'Measuring latency to orvanta nodes': '正在測量到 Orvanta 節點的延遲',
  'Latency measurement completed!': '延遲測量完成！',
  'Less guessing. Better gaming.': '少點猜測，多點暢玩。',
  'Browse destinations': '瀏覽目標',
  Retry: '重試',
  'Round {{current}}/{{total}}': '第 {{current}}/{{total}} 輪',
  'Could not load games. Check your connection and try again.':
    '無法載入遊戲。請檢查網路連線後再試一次。',
  'Could not load destinations. Check your connection and try again.':
    '無法載入目標。請檢查網路連線後再試一次。',
  'Server selection': '伺服器選擇',
  'Measure your game latency and compare routes with Orvanta VPN.':
    '測量遊戲延遲，並與 Orvanta VPN 線路進行比較。',
  'Check your ping before you play.': '開玩之前，\n先測延遲。',

  // Live ping test
  'Average RTT': '平均延遲',
  'Calculating optimal path...': '正在計算最佳路徑...',
  'Current RTT': '目前延遲',
  'Destination not found.': '找不到目標。',
  'Destination-based ping test': '以目標為基準的延遲測試',
  'Measurement failed: {{error}}': '測量失敗：{{error}}',
  'Measuring...': '測量中...',
  'No data': '沒有資料',
  Path: '路徑',
  'Path #{{number}}': '路徑 #{{number}}',
  'Ping Results (Direct Connection)': '直連延遲',
  'Ping Results (With Orvanta VPN)': 'Orvanta VPN 預估線路',
  'Real-time RTT Graph': '即時延遲圖表',
  'Shortest path calculation results are unreliable': '最短路徑計算結果不可靠',
  Stable: '穩定',
  'Std Dev': '標準差',
  'Unknown error': '未知的錯誤',
  Unstable: '不穩定',
  'Very stable': '非常穩定',
  '{{count}} measurements': '{{count}} 次測量',
  '{{count}} measurements_other': '{{count}} 次測量',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '最近 {{total}} 次測量中有 {{failed}} 次失敗（{{percentage}}%）',
  'Connection test': '連線測試',
  'Latest measurement': '最新測量',
  'Could not calculate routes. Please try again.': '無法計算線路，請再試一次。',
  'No routes available.': '沒有可用的線路。',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': '預估延遲降低 {{percent}}%',
  'Direct connection · measured': '直連 · 實測',
  'Orvanta VPN · estimated': 'Orvanta VPN · 預估',
  'Based on the best available route estimate. Actual latency may vary.':
    '依據目前最佳的線路預估，實際延遲可能有所不同。',
  'Explore Orvanta VPN': '了解 Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': '無法開啟瀏覽器。請前往 {{url}}。',

  // Settings and help pages
  '1. Select Game': '1. 選擇遊戲',
  '2. Select Server Location': '2. 選擇伺服器位置',
  '3. Ping Measurement': '3. 延遲測量',
  '4. Analyze Results': '4. 分析結果',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> 連線穩定，資源占用低（建議）',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> 效能均衡',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> 測量快速，資源占用高',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> 速度最快，資源占用極高',
  'A program to measure network latency to game servers': '測量遊戲伺服器網路延遲的程式',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    '調整可同時進行的延遲測試數量。數值越高，測量速度越快，但會使用更多系統資源。',
  Advanced: '進階',
  'Average RTT (Average)': '平均延遲（RTT）',
  Caution: '注意',
  'Changes will be applied after restart.': '變更將在重新啟動後套用。',
  'Concurrent Ping Tests': '同時延遲測試',
  'Concurrent Pings': '同時測試數',
  'Current value:': '目前數值：',
  'Customize application behavior': '選擇語言和延遲測試設定。',
  'Tarn Well User Guide': 'Tarnwell 使用指南',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    '如果遇到問題或需要更多協助，<br />請聯絡 Orvanta Networks 支援團隊。',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    '表示延遲數值的波動程度。數值越低，連線越穩定。',
  Language: '語言',
  'Main Features': '主要功能',
  'Maximum number of concurrent ping tests': '同時測試的伺服器數量。',
  'Packet Loss Rate (Packet Loss)': '封包遺失率（Packet Loss）',
  Recommendations: '建議設定',
  Recommended: '建議',
  Safe: '安全',
  'Search Feature': '搜尋功能',
  'Search for or select the desired game from the list on the home screen.':
    '在首頁的清單中搜尋或選擇想要的遊戲。',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    '在首頁選擇要測試的遊戲。點選遊戲後，會顯示該遊戲的各個伺服器位置。選擇想要的伺服器，即可自動開始延遲測量。',
  'Select your preferred display language': '選擇應用程式使用的語言。',
  'Standard Deviation (Std Dev)': '標準差（Std Dev）',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    '所有測得延遲值的平均。數值越低，遊戲體驗越好。',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    '遺失封包所占的百分比。0% 最為理想，數值越高表示連線品質越差。',
  'Understanding Ping Results': '了解延遲測試結果',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    '使用首頁上方的搜尋列，快速找到想要的遊戲。即使只輸入部分遊戲名稱，也會自動篩選出相關遊戲。',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    '選擇遊戲後，會顯示伺服器位置清單。請選擇要測試的伺服器。',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    '選擇伺服器後，延遲測量會自動開始。你可以即時查看結果。',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    '你可以查看平均延遲、標準差和封包遺失率等統計資料。',
  'You can turn dark mode on or off from the menu.': '你可以從選單開啟或關閉深色模式。',
  Preferences: '偏好設定',
  'Could not load settings.': '無法載入設定。',
  'Could not save settings.': '無法儲存設定。',
  'Language changed successfully': '語言已變更',

  // Problem report
  Support: '支援',
  'Tell us what happened so we can investigate.': '請告訴我們發生了什麼事，以便我們進行調查。',
  'Report received': '已收到回報',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    '你的回報已私下傳送給 Orvanta 支援團隊。請保留此收據以供查詢。',
  'Report ID': '回報 ID',
  'Back to games': '返回遊戲列表',
  'What went wrong?': '發生了什麼問題？',
  'Describe the issue, what you expected, and how to reproduce it.':
    '請描述問題、你預期的結果，以及重現的方式。',
  'Diagnostic information': '診斷資訊',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    '包含應用程式版本、作業系統、語言和應用程式設定。按下「傳送回報」後，此回報將傳送給 Orvanta 支援團隊。',
  'Include ping measurements': '附加延遲測量資料',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    '包含中繼延遲；若是在測試頁面回報，還會包含遊戲、伺服器位址、最近的延遲結果與計算出的線路。',
  'Preview diagnostic information': '預覽診斷資訊',
  'Send report': '傳送回報',
  'Sending...': '傳送中...',
  'Could not collect diagnostics.': '無法收集診斷資訊。',
  'The report is too large. Turn off measurement attachments and try again.':
    '回報內容過大。請關閉測量資料附件後再試一次。',
  'Could not send the report. Your description has been kept. Please try again.':
    '無法傳送回報。你的描述已保留，請再試一次。',
  'Orvanta ID (optional)': 'Orvanta ID（選填）',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    '如果你有 Orvanta 帳號，請輸入 ID，回報將登記在該帳號下。',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    '包含最近的遊戲列表錯誤，包括請求 URL、HTTP 狀態碼與回應摘錄。',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    '包含應用程式執行時間。附加延遲測量資料時，也會包含中繼測試進度與上傳結果。',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': '選擇遊戲以開始延遲測試',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    '目前直連平均延遲：<strong>{{direct}} ms</strong> → 使用 Orvanta VPN：<strong>{{vpn}} ms</strong>（約改善 <strong>{{improvement}}%</strong>）',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    '如果問題持續發生，請向 Orvanta 論壇（{{url}}）回報。',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    '部分路徑的預估 RTT 異常偏高（超過 1000ms）。網路可能不穩定，或伺服器發生暫時性問題。請稍後再試；若問題持續發生，請向 Orvanta 論壇（{{url}}）回報。',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    '使用 Orvanta VPN，享受更快、更穩定的連線。立即試用 Orvanta（{{url}}）！',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 使用 Orvanta VPN，獲得更好的遊戲體驗！',
  'Check your ping.': '先測延遲。',
  'Before you play.': '開玩之前。',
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

export default zhHant;
