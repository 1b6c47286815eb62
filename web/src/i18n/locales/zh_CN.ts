// Simplified Chinese table: the keys are the English sentences of en.ts, in the same order.
const zhCN = {
  // Frame, drawer, theme and pagination
  'Dark Mode': '深色模式',
  Help: '帮助',
  Home: '首页',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': '快速入门',
  Settings: '设置',
  'Game library': '游戏库',
  Destinations: '目标',
  Workspace: '工作区',
  'Main navigation': '主导航',
  'Light Mode': '浅色模式',
  'Open menu': '打开菜单',
  'Go back': '返回',
  'Network diagnostics': '网络诊断',
  'A better route starts here.': '更优线路，从这里开始。',
  'Measure your connection before your next game.': '开始下一局游戏前，先测一测你的网络连接。',
  'Clear search': '清除搜索',
  'Report a problem': '报告问题',
  'Close menu': '关闭菜单',
  'Page navigation': '分页导航',
  'Current page, {{page}}': '当前页，第 {{page}} 页',
  'Go to page {{page}}': '转到第 {{page}} 页',
  'First page': '第一页',
  'Last page': '最后一页',
  'Next page': '下一页',
  'Previous page': '上一页',
  'This page could not be shown.': '无法显示此页面。',
  Reload: '重新加载',

  // Browsing pages
  "Can't find your game?": '找不到你的游戏？',
  'Destination-based Ping Test': '测试目标',
  'Enter a search term': '请输入搜索关键词',
  'Item not found.': '未找到该项目。',
  'Loading...': '加载中...',
  'No destinations found': '未找到目标',
  'No games found': '未找到游戏',
  'No servers available': '暂无可用服务器',
  'Official Servers': '官方服务器',
  'Private Servers': '私人服务器',
  'Search by destination name or region...': '按目标名称或地区搜索...',
  'Search by game name...': '按游戏名称搜索...',
  'Search for destinations you want to connect to and measure ping':
    '查找目标，检测它的延迟。',
  'Searching "{{term}}"': '“{{term}}”的搜索结果',
  'Select Game': '选择游戏',
  'Select a server location to start ping testing': '选择服务器位置以开始延迟测试',
  'Try a different search term': '请尝试其他关键词',
  'You can perform direct ping tests based on destinations':
    '你可以按目标直接进行延迟测试',
  'You can search by location name or region': '可按地点名称或地区搜索',
  '{{count}} destinations': '{{count}} 个目标',
  '{{count}} destinations_other': '{{count}} 个目标',
  '{{count}} games': '{{count}} 款游戏',
  '{{count}} games_other': '{{count}} 款游戏',
  'Measuring latency to orvanta nodes': '正在测量到 Orvanta 节点的延迟',
  'Latency measurement completed!': '延迟测量完成！',
  'Less guessing. Better gaming.': '少点猜测，多点畅玩。',
  'Browse destinations': '浏览目标',
  Retry: '重试',
  'Round {{current}}/{{total}}': '第 {{current}}/{{total}} 轮',
  'Could not load games. Check your connection and try again.':
    '无法加载游戏。请检查网络连接后重试。',
  'Could not load destinations. Check your connection and try again.':
    '无法加载目标。请检查网络连接后重试。',
  'Server selection': '服务器选择',
  'Measure your game latency and compare routes with Orvanta VPN.':
    '测量游戏延迟，并与 Orvanta VPN 线路进行对比。',
  'Check your ping before you play.': '开玩之前，\n先测延迟。',

  // Live ping test
  'Average RTT': '平均延迟',
  'Calculating optimal path...': '正在计算最优路径...',
  'Current RTT': '当前延迟',
  'Destination not found.': '未找到目标。',
  'Destination-based ping test': '基于目标的延迟测试',
  'Measurement failed: {{error}}': '测量失败：{{error}}',
  'Measuring...': '测量中...',
  'No data': '暂无数据',
  Path: '路径',
  'Path #{{number}}': '路径 #{{number}}',
  'Ping Results (Direct Connection)': '直连延迟',
  'Ping Results (With Orvanta VPN)': 'Orvanta VPN 预估线路',
  'Real-time RTT Graph': '实时延迟图',
  'Shortest path calculation results are unreliable': '最短路径计算结果不可靠',
  Stable: '稳定',
  'Std Dev': '标准差',
  'Unknown error': '未知错误',
  Unstable: '不稳定',
  'Very stable': '非常稳定',
  '{{count}} measurements': '{{count}} 次测量',
  '{{count}} measurements_other': '{{count}} 次测量',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '最近 {{total}} 次测量中有 {{failed}} 次失败（{{percentage}}%）',
  'Connection test': '连接测试',
  'Latest measurement': '最新测量',
  'Could not calculate routes. Please try again.': '无法计算线路，请重试。',
  'No routes available.': '暂无可用线路。',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': '预估延迟降低 {{percent}}%',
  'Direct connection · measured': '直连 · 实测',
  'Orvanta VPN · estimated': 'Orvanta VPN · 预估',
  'Based on the best available route estimate. Actual latency may vary.':
    '基于当前最优线路的预估结果，实际延迟可能有所不同。',
  'Explore Orvanta VPN': '了解 Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': '无法打开浏览器。请访问 {{url}}。',

  // Settings and help pages
  '1. Select Game': '1. 选择游戏',
  '2. Select Server Location': '2. 选择服务器位置',
  '3. Ping Measurement': '3. 延迟测量',
  '4. Analyze Results': '4. 分析结果',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> 连接稳定，资源占用低（推荐）',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> 性能均衡',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> 测量快速，资源占用高',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> 速度最快，资源占用很高',
  'A program to measure network latency to game servers': '测量到游戏服务器网络延迟的程序',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    '调整可同时进行的延迟测试数量。数值越高，测量速度越快，但会占用更多系统资源。',
  Advanced: '高级',
  'Average RTT (Average)': '平均延迟（RTT）',
  Caution: '注意',
  'Changes will be applied after restart.': '更改将在重启后生效。',
  'Concurrent Ping Tests': '并发延迟测试',
  'Concurrent Pings': '并发测试数',
  'Current value:': '当前值：',
  'Customize application behavior': '选择语言和延迟测试设置。',
  'Tarn Well User Guide': 'Tarnwell 使用指南',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    '如果遇到问题或需要更多帮助，<br />请联系 Orvanta Networks 支持团队。',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    '表示延迟数值的波动程度。数值越低，连接越稳定。',
  Language: '语言',
  'Main Features': '主要功能',
  'Maximum number of concurrent ping tests': '同时测试的服务器数量。',
  'Packet Loss Rate (Packet Loss)': '丢包率（Packet Loss）',
  Recommendations: '建议',
  Recommended: '推荐',
  Safe: '安全',
  'Search Feature': '搜索功能',
  'Search for or select the desired game from the list on the home screen.':
    '在首页的列表中搜索或选择想要的游戏。',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    '在首页选择要测试的游戏。点击游戏后，会显示该游戏的各个服务器位置。选择想要的服务器，即可自动开始延迟测量。',
  'Select your preferred display language': '选择应用使用的语言。',
  'Standard Deviation (Std Dev)': '标准差（Std Dev）',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    '所有测得延迟值的平均值。数值越低，游戏体验越好。',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    '丢失数据包所占的百分比。0% 为理想状态，数值越高表示连接质量越差。',
  'Understanding Ping Results': '了解延迟测试结果',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    '使用首页顶部的搜索栏，快速找到想要的游戏。即使只输入游戏名称的一部分，也会自动筛选出相关游戏。',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    '选择游戏后，会显示服务器位置列表。请选择要测试的服务器。',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    '选择服务器后，延迟测量会自动开始。你可以实时查看结果。',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    '你可以查看平均延迟、标准差和丢包率等统计数据。',
  'You can turn dark mode on or off from the menu.': '你可以在菜单中开启或关闭深色模式。',
  Preferences: '偏好设置',
  'Could not load settings.': '无法加载设置。',
  'Could not save settings.': '无法保存设置。',
  'Language changed successfully': '语言已切换',

  // Problem report
  Support: '支持',
  'Tell us what happened so we can investigate.': '请告诉我们发生了什么，以便我们进行调查。',
  'Report received': '报告已收到',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    '你的报告已私密发送给 Orvanta 支持团队。请保留此回执以备查询。',
  'Report ID': '报告 ID',
  'Back to games': '返回游戏列表',
  'What went wrong?': '遇到了什么问题？',
  'Describe the issue, what you expected, and how to reproduce it.':
    '请描述问题、你预期的结果以及重现步骤。',
  'Diagnostic information': '诊断信息',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    '包含应用版本、操作系统、语言和应用设置。点击“发送报告”后，此报告将发送给 Orvanta 支持团队。',
  'Include ping measurements': '附带延迟测量数据',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    '包含中继延迟；如果在测试页面提交报告，还会包含游戏、服务器地址、最近的延迟结果和计算出的线路。',
  'Preview diagnostic information': '预览诊断信息',
  'Send report': '发送报告',
  'Sending...': '发送中...',
  'Could not collect diagnostics.': '无法收集诊断信息。',
  'The report is too large. Turn off measurement attachments and try again.':
    '报告过大。请关闭测量数据附件后重试。',
  'Could not send the report. Your description has been kept. Please try again.':
    '无法发送报告。你填写的描述已保留，请重试。',
  'Orvanta ID (optional)': 'Orvanta ID（可选）',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    '如果你有 Orvanta 账户，请输入 ID，报告将登记在该账户下。',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    '包含最近的游戏列表错误，包括请求 URL、HTTP 状态码和响应摘录。',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    '包含应用运行时长。附带延迟测量数据时，还会包含中继测试进度和上传结果。',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': '选择游戏以开始延迟测试',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    '当前直连平均延迟：<strong>{{direct}} ms</strong> → 使用 Orvanta VPN：<strong>{{vpn}} ms</strong>（约改善 <strong>{{improvement}}%</strong>）',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    '如果问题持续存在，请向 Orvanta 论坛（{{url}}）报告。',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    '部分路径的预估 RTT 异常偏高（超过 1000ms）。网络可能不稳定，或服务器出现了临时问题。请稍后重试；如果问题持续存在，请向 Orvanta 论坛（{{url}}）报告。',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    '使用 Orvanta VPN，体验更快、更稳定的连接。立即试用 Orvanta（{{url}}）！',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 使用 Orvanta VPN，获得更好的游戏体验！',
  'Check your ping.': '先测延迟。',
  'Before you play.': '开玩之前。',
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

export default zhCN;
