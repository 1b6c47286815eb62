// Korean table: the keys are the English sentences of en.ts, in the same order.
const ko = {
  // Frame, drawer, theme and pagination
  'Dark Mode': '다크 모드',
  Help: '도움말',
  Home: '홈',
  'Orvanta Networks': '오르반타 네트웍스',
  'Quick Start': '빠른 시작',
  Settings: '설정',
  'Game library': '게임 라이브러리',
  Destinations: '목적지',
  Workspace: '작업 공간',
  'Main navigation': '주 메뉴',
  'Light Mode': '라이트 모드',
  'Open menu': '메뉴 열기',
  'Go back': '뒤로 가기',
  'Network diagnostics': '네트워크 진단',
  'A better route starts here.': '더 나은 경로, 여기서 시작하세요.',
  'Measure your connection before your next game.': '다음 게임 전에 연결 상태를 측정해 보세요.',
  'Clear search': '검색어 지우기',
  'Report a problem': '문제 신고',
  'Close menu': '메뉴 닫기',
  'Page navigation': '페이지 이동',
  'Current page, {{page}}': '현재 페이지, {{page}}',
  'Go to page {{page}}': '{{page}}페이지로 이동',
  'First page': '첫 페이지',
  'Last page': '마지막 페이지',
  'Next page': '다음 페이지',
  'Previous page': '이전 페이지',
  'This page could not be shown.': '이 페이지를 표시할 수 없습니다.',
  Reload: '새로 고침',

  // Browsing pages
  "Can't find your game?": '찾는 게임이 없나요?',
  'Destination-based Ping Test': '목적지 테스트',
  'Enter a search term': '검색어를 입력하세요',
  'Item not found.': '항목을 찾을 수 없습니다.',
  'Loading...': '불러오는 중...',
  'No destinations found': '목적지를 찾을 수 없습니다',
  'No games found': '게임을 찾을 수 없습니다',
  'No servers available': '사용 가능한 서버가 없습니다',
  'Official Servers': '공식 서버',
  'Private Servers': '사설 서버',
  'Search by destination name or region...': '목적지 이름 또는 지역으로 검색...',
  'Search by game name...': '게임 이름으로 검색...',
  'Search for destinations you want to connect to and measure ping':
    '목적지를 찾아 핑을 확인하세요.',
  'Searching "{{term}}"': '“{{term}}” 검색 결과',
  'Select Game': '게임 선택',
  'Select a server location to start ping testing': '핑 테스트를 시작할 서버 위치를 선택하세요',
  'Try a different search term': '다른 검색어로 다시 시도해 보세요',
  'You can perform direct ping tests based on destinations':
    '목적지를 기준으로 직접 핑 테스트를 할 수 있습니다',
  'You can search by location name or region': '위치 이름이나 지역으로 검색할 수 있습니다',
  '{{count}} destinations': '목적지 {{count}}개',
  '{{count}} destinations_other': '목적지 {{count}}개',
  '{{count}} games': '게임 {{count}}개',
  '{{count}} games_other': '게임 {{count}}개',
  'Measuring latency to orvanta nodes': '오르반타 노드까지의 지연 시간 측정 중',
  'Latency measurement completed!': '지연 시간 측정 완료!',
  'Less guessing. Better gaming.': '추측은 줄이고, 게임은 더 쾌적하게.',
  'Browse destinations': '목적지 둘러보기',
  Retry: '다시 시도',
  'Round {{current}}/{{total}}': '라운드 {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    '게임을 불러오지 못했습니다. 연결 상태를 확인하고 다시 시도하세요.',
  'Could not load destinations. Check your connection and try again.':
    '목적지를 불러오지 못했습니다. 연결 상태를 확인하고 다시 시도하세요.',
  'Server selection': '서버 선택',
  'Measure your game latency and compare routes with Orvanta VPN.':
    '게임 지연 시간을 측정하고 오르반타 VPN 경로와 비교해 보세요.',
  'Check your ping before you play.': '게임 전에\n핑부터 확인하세요.',

  // Live ping test
  'Average RTT': '평균 핑',
  'Calculating optimal path...': '최적 경로 계산 중...',
  'Current RTT': '현재 핑',
  'Destination not found.': '목적지를 찾을 수 없습니다.',
  'Destination-based ping test': '목적지 기반 핑 테스트',
  'Measurement failed: {{error}}': '측정 실패: {{error}}',
  'Measuring...': '측정 중...',
  'No data': '데이터 없음',
  Path: '경로',
  'Path #{{number}}': '경로 #{{number}}',
  'Ping Results (Direct Connection)': '직접 연결 핑',
  'Ping Results (With Orvanta VPN)': '오르반타 VPN 예상 경로',
  'Real-time RTT Graph': '실시간 핑 그래프',
  'Shortest path calculation results are unreliable': '최단 경로 계산 결과를 신뢰할 수 없습니다',
  Stable: '안정',
  'Std Dev': '표준편차',
  'Unknown error': '알 수 없는 오류',
  Unstable: '불안정',
  'Very stable': '매우 안정',
  '{{count}} measurements': '측정 {{count}}회',
  '{{count}} measurements_other': '측정 {{count}}회',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '최근 측정 {{total}}회 중 {{failed}}회 실패 ({{percentage}}%)',
  'Connection test': '연결 테스트',
  'Latest measurement': '최근 측정값',
  'Could not calculate routes. Please try again.': '경로를 계산하지 못했습니다. 다시 시도해 주세요.',
  'No routes available.': '사용 가능한 경로가 없습니다.',
  'Orvanta VPN': '오르반타 VPN',
  '{{percent}}% lower estimated ping': '예상 핑 {{percent}}% 감소',
  'Direct connection · measured': '직접 연결 · 측정값',
  'Orvanta VPN · estimated': '오르반타 VPN · 예상값',
  'Based on the best available route estimate. Actual latency may vary.':
    '가장 좋은 경로의 추정치를 기준으로 합니다. 실제 지연 시간은 다를 수 있습니다.',
  'Explore Orvanta VPN': '오르반타 VPN 알아보기',
  'Could not open your browser. Visit {{url}}.': '브라우저를 열지 못했습니다. {{url}}에 직접 접속해 주세요.',

  // Settings and help pages
  '1. Select Game': '1. 게임 선택',
  '2. Select Server Location': '2. 서버 위치 선택',
  '3. Ping Measurement': '3. 핑 측정',
  '4. Analyze Results': '4. 결과 분석',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> 안정적인 연결, 낮은 리소스 사용량 (권장)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> 균형 잡힌 성능',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> 빠른 측정, 높은 리소스 사용량',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> 최고 속도, 매우 높은 리소스 사용량',
  'A program to measure network latency to game servers': '게임 서버까지의 네트워크 지연 시간을 측정하는 프로그램',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    '동시에 측정할 수 있는 핑 개수를 조정합니다. 값이 높을수록 측정 속도는 빨라지지만 시스템 리소스를 더 많이 사용합니다.',
  Advanced: '고급',
  'Average RTT (Average)': '평균 핑 (RTT)',
  Caution: '주의',
  'Changes will be applied after restart.': '변경 사항은 다시 시작한 후에 적용됩니다.',
  'Concurrent Ping Tests': '동시 핑 테스트',
  'Concurrent Pings': '동시 핑 수',
  'Current value:': '현재 값:',
  'Customize application behavior': '언어와 핑 테스트 설정을 선택하세요.',
  'Tarn Well User Guide': 'Tarnwell 사용 가이드',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    '문제가 발생하거나 추가 도움이 필요하면<br />오르반타 네트웍스 지원팀에 문의해 주세요.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    '핑 값의 변동 폭을 나타냅니다. 값이 낮을수록 연결이 안정적입니다.',
  Language: '언어',
  'Main Features': '주요 기능',
  'Maximum number of concurrent ping tests': '동시에 테스트할 서버 수입니다.',
  'Packet Loss Rate (Packet Loss)': '패킷 손실률 (Packet Loss)',
  Recommendations: '권장 사항',
  Recommended: '권장',
  Safe: '안전',
  'Search Feature': '검색 기능',
  'Search for or select the desired game from the list on the home screen.':
    '홈 화면의 목록에서 원하는 게임을 검색하거나 선택하세요.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    '홈 화면에서 테스트할 게임을 선택하세요. 게임을 클릭하면 해당 게임의 여러 서버 위치가 표시됩니다. 원하는 서버를 선택하면 핑 측정이 자동으로 시작됩니다.',
  'Select your preferred display language': '앱에서 사용할 언어를 선택하세요.',
  'Standard Deviation (Std Dev)': '표준편차 (Std Dev)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    '측정된 모든 핑 값의 평균입니다. 값이 낮을수록 더 쾌적하게 게임을 즐길 수 있습니다.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    '손실된 패킷의 비율입니다. 0%가 가장 이상적이며, 값이 높을수록 연결 품질이 나쁩니다.',
  'Understanding Ping Results': '핑 결과 이해하기',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    '홈 화면 상단의 검색창으로 원하는 게임을 빠르게 찾을 수 있습니다. 게임 이름의 일부만 입력해도 관련 게임이 자동으로 걸러집니다.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    '게임을 선택하면 서버 위치 목록이 표시됩니다. 테스트할 서버를 고르세요.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    '서버를 선택하면 핑 측정이 자동으로 시작됩니다. 결과는 실시간으로 확인할 수 있습니다.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    '평균 지연 시간, 표준편차, 패킷 손실률 등의 통계를 확인할 수 있습니다.',
  'You can turn dark mode on or off from the menu.': '메뉴에서 다크 모드를 켜거나 끌 수 있습니다.',
  Preferences: '환경설정',
  'Could not load settings.': '설정을 불러오지 못했습니다.',
  'Could not save settings.': '설정을 저장하지 못했습니다.',
  'Language changed successfully': '언어가 변경되었습니다',

  // Problem report
  Support: '지원',
  'Tell us what happened so we can investigate.': '어떤 일이 있었는지 알려 주시면 확인해 보겠습니다.',
  'Report received': '신고가 접수되었습니다',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    '신고 내용이 오르반타 지원팀에 비공개로 전송되었습니다. 나중에 참고할 수 있도록 이 접수 정보를 보관해 두세요.',
  'Report ID': '신고 ID',
  'Back to games': '게임 목록으로 돌아가기',
  'What went wrong?': '어떤 문제가 있었나요?',
  'Describe the issue, what you expected, and how to reproduce it.':
    '어떤 문제가 있었는지, 원래 기대한 동작은 무엇인지, 어떻게 재현할 수 있는지 적어 주세요.',
  'Diagnostic information': '진단 정보',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    '앱 버전, 운영 체제, 언어, 앱 설정이 포함됩니다. 신고 보내기를 누르면 이 신고가 오르반타 지원팀으로 전송됩니다.',
  'Include ping measurements': '핑 측정 결과 포함',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    '릴레이 지연 시간이 포함되며, 테스트 화면에서 신고하는 경우 게임, 서버 주소, 최근 핑 결과, 계산된 경로도 포함됩니다.',
  'Preview diagnostic information': '진단 정보 미리 보기',
  'Send report': '신고 보내기',
  'Sending...': '보내는 중...',
  'Could not collect diagnostics.': '진단 정보를 수집하지 못했습니다.',
  'The report is too large. Turn off measurement attachments and try again.':
    '신고 내용이 너무 큽니다. 측정 결과 첨부를 끄고 다시 시도하세요.',
  'Could not send the report. Your description has been kept. Please try again.':
    '신고를 보내지 못했습니다. 작성한 내용은 그대로 남아 있습니다. 다시 시도해 주세요.',
  'Orvanta ID (optional)': '오르반타 ID (선택)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    '오르반타 계정이 있다면 ID를 입력하세요. 신고가 해당 계정으로 등록됩니다.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    '요청 URL, HTTP 상태 코드, 응답 일부를 포함한 최근 게임 목록 오류가 포함됩니다.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    '앱 실행 시간이 포함됩니다. 핑 측정 결과를 첨부하면 릴레이 테스트 진행 상황과 업로드 결과도 함께 포함됩니다.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': '핑 테스트를 시작할 게임을 선택하세요',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    '현재 직접 연결 평균: <strong>{{direct}} ms</strong> → 오르반타 VPN 사용 시: <strong>{{vpn}} ms</strong> (약 <strong>{{improvement}}%</strong> 개선)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    '문제가 계속되면 오르반타 포럼({{url}})에 알려 주세요.',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    '일부 경로의 예상 RTT가 비정상적으로 높습니다(1000ms 초과). 네트워크가 불안정하거나 일시적인 서버 문제가 있을 수 있습니다. 잠시 후 다시 시도하거나, 문제가 계속되면 오르반타 포럼({{url}})에 알려 주세요.',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    '오르반타 VPN으로 더 빠르고 안정적인 연결을 경험해 보세요. 지금 바로 오르반타({{url}})를 이용해 보세요!',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 오르반타 VPN으로 더 나은 게임 환경을 경험하세요!',
  'Check your ping.': '핑을 확인하세요.',
  'Before you play.': '게임하기 전에.',
  'A faster route is available.': '더 빠른 경로가 있습니다.',
  'Estimated with Orvanta VPN': '오르반타 VPN 사용 시 예상값',
};

export default ko;
