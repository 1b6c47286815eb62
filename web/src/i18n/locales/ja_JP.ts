// Japanese table: the keys are the English sentences of en.ts, in the same order.
const jaJP = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'ダークモード',
  Help: 'ヘルプ',
  Home: 'ホーム',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'クイックスタート',
  Settings: '設定',
  'Game library': 'ゲームライブラリ',
  Destinations: '接続先',
  Workspace: 'ワークスペース',
  'Main navigation': 'メインナビゲーション',
  'Light Mode': 'ライトモード',
  'Open menu': 'メニューを開く',
  'Go back': '戻る',
  'Network diagnostics': 'ネットワーク診断',
  'A better route starts here.': 'より良いルートは、ここから。',
  'Measure your connection before your next game.': '次のゲームの前に、接続を測定しよう。',
  'Clear search': '検索をクリア',
  'Report a problem': '問題を報告',
  'Close menu': 'メニューを閉じる',
  'Page navigation': 'ページナビゲーション',
  'Current page, {{page}}': '現在のページ、{{page}}',
  'Go to page {{page}}': '{{page}} ページへ移動',
  'First page': '最初のページ',
  'Last page': '最後のページ',
  'Next page': '次のページ',
  'Previous page': '前のページ',
  'This page could not be shown.': 'このページを表示できませんでした。',
  Reload: '再読み込み',

  // Browsing pages
  "Can't find your game?": 'ゲームが見つかりませんか？',
  'Destination-based Ping Test': '接続先をテスト',
  'Enter a search term': 'キーワードを入力してください',
  'Item not found.': '項目が見つかりません。',
  'Loading...': '読み込み中...',
  'No destinations found': '接続先が見つかりません',
  'No games found': 'ゲームが見つかりません',
  'No servers available': '利用できるサーバーがありません',
  'Official Servers': '公式サーバー',
  'Private Servers': 'プライベートサーバー',
  'Search by destination name or region...': '接続先名または地域で検索...',
  'Search by game name...': 'ゲーム名で検索...',
  'Search for destinations you want to connect to and measure ping':
    '接続先を探して、Pingを確認しましょう。',
  'Searching "{{term}}"': '「{{term}}」の検索結果',
  'Select Game': 'ゲームを選択',
  'Select a server location to start ping testing': 'サーバーの場所を選んでPingテストを開始',
  'Try a different search term': '別のキーワードで検索してみてください',
  'You can perform direct ping tests based on destinations':
    '接続先を指定して直接Pingテストを行えます',
  'You can search by location name or region': '場所の名前や地域で検索できます',
  '{{count}} destinations': '{{count}}件の接続先',
  '{{count}} destinations_other': '{{count}}件の接続先',
  '{{count}} games': '{{count}}件のゲーム',
  '{{count}} games_other': '{{count}}件のゲーム',
  'Measuring latency to orvanta nodes': 'Orvantaノードへの遅延を測定中',
  'Latency measurement completed!': '遅延の測定が完了しました！',
  'Less guessing. Better gaming.': '勘に頼らず、もっと快適なゲームを。',
  'Browse destinations': '接続先を見る',
  Retry: '再試行',
  'Round {{current}}/{{total}}': 'ラウンド {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'ゲームを読み込めませんでした。接続を確認して、もう一度お試しください。',
  'Could not load destinations. Check your connection and try again.':
    '接続先を読み込めませんでした。接続を確認して、もう一度お試しください。',
  'Server selection': 'サーバー選択',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'ゲームの遅延を測定して、Orvanta VPNのルートと比較しましょう。',
  'Check your ping before you play.': 'プレイの前に、\nPingをチェック。',

  // Live ping test
  'Average RTT': '平均Ping',
  'Calculating optimal path...': '最適な経路を計算中...',
  'Current RTT': '現在のPing',
  'Destination not found.': '接続先が見つかりません。',
  'Destination-based ping test': '接続先ベースのPingテスト',
  'Measurement failed: {{error}}': '測定に失敗しました: {{error}}',
  'Measuring...': '測定中...',
  'No data': 'データなし',
  Path: '経路',
  'Path #{{number}}': '経路 #{{number}}',
  'Ping Results (Direct Connection)': '直接接続のPing',
  'Ping Results (With Orvanta VPN)': 'Orvanta VPN経由の推定ルート',
  'Real-time RTT Graph': 'リアルタイムPingグラフ',
  'Shortest path calculation results are unreliable': '最短経路の計算結果は信頼性が低い可能性があります',
  Stable: '安定',
  'Std Dev': '標準偏差',
  'Unknown error': '不明なエラー',
  Unstable: '不安定',
  'Very stable': '非常に安定',
  '{{count}} measurements': '測定{{count}}回',
  '{{count}} measurements_other': '測定{{count}}回',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '直近{{total}}回の測定のうち{{failed}}回が失敗しました（{{percentage}}%）',
  'Connection test': '接続テスト',
  'Latest measurement': '最新の測定値',
  'Could not calculate routes. Please try again.': 'ルートを計算できませんでした。もう一度お試しください。',
  'No routes available.': '利用できるルートがありません。',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': '推定Pingが{{percent}}%低下',
  'Direct connection · measured': '直接接続 · 実測',
  'Orvanta VPN · estimated': 'Orvanta VPN · 推定',
  'Based on the best available route estimate. Actual latency may vary.':
    '利用可能な最良のルートの推定値に基づいています。実際の遅延は異なる場合があります。',
  'Explore Orvanta VPN': 'Orvanta VPNについて見る',
  'Could not open your browser. Visit {{url}}.': 'ブラウザーを開けませんでした。{{url}} にアクセスしてください。',

  // Settings and help pages
  '1. Select Game': '1. ゲームを選択',
  '2. Select Server Location': '2. サーバーの場所を選択',
  '3. Ping Measurement': '3. Pingの測定',
  '4. Analyze Results': '4. 結果の分析',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> 安定した接続、リソース使用量が少ない（推奨）',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> バランスの取れたパフォーマンス',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> 高速な測定、リソース使用量が多い',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> 最高速度、リソース使用量が非常に多い',
  'A program to measure network latency to game servers': 'ゲームサーバーまでのネットワーク遅延を測定するプログラム',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    '同時に測定できるPingの数を調整します。値を大きくすると測定は速くなりますが、システムリソースの使用量が増えます。',
  Advanced: '詳細設定',
  'Average RTT (Average)': '平均Ping（RTT）',
  Caution: '注意',
  'Changes will be applied after restart.': '変更は再起動後に反映されます。',
  'Concurrent Ping Tests': '同時Pingテスト数',
  'Concurrent Pings': '同時Ping数',
  'Current value:': '現在の値:',
  'Customize application behavior': '言語とPingテストの設定を選択します。',
  'Tarn Well User Guide': 'Tarnwell ユーザーガイド',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    '問題が発生した場合やサポートが必要な場合は、<br />Orvanta Networks サポートチームまでお問い合わせください。',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Ping値のばらつきを示します。値が小さいほど接続が安定しています。',
  Language: '言語',
  'Main Features': '主な機能',
  'Maximum number of concurrent ping tests': '同時にテストするサーバーの数です。',
  'Packet Loss Rate (Packet Loss)': 'パケットロス率（Packet Loss）',
  Recommendations: '推奨設定',
  Recommended: '推奨',
  Safe: '安全',
  'Search Feature': '検索機能',
  'Search for or select the desired game from the list on the home screen.':
    'ホーム画面のリストから、目的のゲームを検索または選択します。',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'ホーム画面でテストしたいゲームを選択します。ゲームをクリックすると、そのゲームのさまざまなサーバーの場所が表示されます。目的のサーバーを選択すると、Pingの測定が自動的に始まります。',
  'Select your preferred display language': 'アプリで使用する言語を選択します。',
  'Standard Deviation (Std Dev)': '標準偏差（Std Dev）',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    '測定したすべてのPing値の平均です。値が小さいほど、快適にゲームをプレイできます。',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    '失われたパケットの割合です。0%が理想的で、値が大きいほど接続品質が低いことを示します。',
  'Understanding Ping Results': 'Ping結果の見方',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'ホーム画面上部の検索バーを使うと、目的のゲームをすばやく見つけられます。ゲーム名の一部を入力するだけで、関連するゲームが自動的に絞り込まれます。',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'ゲームを選択すると、サーバーの場所の一覧が表示されます。テストしたいサーバーを選んでください。',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'サーバーを選択すると、Pingの測定が自動的に始まります。結果はリアルタイムで確認できます。',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    '平均遅延、標準偏差、パケットロス率などの統計を確認できます。',
  'You can turn dark mode on or off from the menu.': 'メニューからダークモードのオン／オフを切り替えられます。',
  Preferences: '環境設定',
  'Could not load settings.': '設定を読み込めませんでした。',
  'Could not save settings.': '設定を保存できませんでした。',
  'Language changed successfully': '言語を変更しました',

  // Problem report
  Support: 'サポート',
  'Tell us what happened so we can investigate.': '何が起きたかお知らせください。調査いたします。',
  'Report received': 'レポートを受け付けました',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'レポートはOrvantaサポートに非公開で送信されました。参照用に、この受付情報を保管しておいてください。',
  'Report ID': 'レポートID',
  'Back to games': 'ゲーム一覧に戻る',
  'What went wrong?': 'どのような問題が起きましたか？',
  'Describe the issue, what you expected, and how to reproduce it.':
    '問題の内容、本来期待していた動作、再現手順を記入してください。',
  'Diagnostic information': '診断情報',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'アプリのバージョン、OS、言語、アプリの設定が含まれます。「レポートを送信」を押すと、このレポートがOrvantaサポートに送信されます。',
  'Include ping measurements': 'Pingの測定結果を含める',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'リレーの遅延が含まれます。テスト画面から報告する場合は、ゲーム、サーバーアドレス、最近のPing結果、計算されたルートも含まれます。',
  'Preview diagnostic information': '診断情報をプレビュー',
  'Send report': 'レポートを送信',
  'Sending...': '送信中...',
  'Could not collect diagnostics.': '診断情報を収集できませんでした。',
  'The report is too large. Turn off measurement attachments and try again.':
    'レポートのサイズが大きすぎます。測定結果の添付をオフにして、もう一度お試しください。',
  'Could not send the report. Your description has been kept. Please try again.':
    'レポートを送信できませんでした。入力した内容は保持されています。もう一度お試しください。',
  'Orvanta ID (optional)': 'Orvanta ID（任意）',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'Orvantaアカウントをお持ちの場合は、IDを入力すると、そのアカウントでレポートが登録されます。',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'リクエストURL、HTTPステータスコード、レスポンスの抜粋を含む、最近のゲームリストのエラーが含まれます。',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'アプリの稼働時間が含まれます。Pingの測定結果を添付すると、リレーテストの進行状況とアップロード結果も含まれます。',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'ゲームを選んでPingテストを開始',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    '現在の直接接続の平均: <strong>{{direct}} ms</strong> → Orvanta VPN使用時: <strong>{{vpn}} ms</strong>（約<strong>{{improvement}}%</strong>改善）',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'この問題が続く場合は、Orvantaフォーラム（{{url}}）までご報告ください。',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    '一部の経路で推定RTTが異常に高くなっています（1000ms超）。ネットワークが不安定か、一時的なサーバーの問題が発生している可能性があります。しばらくしてからもう一度お試しいただくか、問題が続く場合はOrvantaフォーラム（{{url}}）までご報告ください。',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'Orvanta VPNなら、より速く安定した接続を体験できます。今すぐOrvanta（{{url}}）をお試しください！',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 Orvanta VPNで、もっと快適なゲーム体験を！',
  'Check your ping.': 'Pingをチェック。',
  'Before you play.': 'プレイの前に。',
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

export default jaJP;
