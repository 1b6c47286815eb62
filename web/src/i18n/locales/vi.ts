// Vietnamese texts of the page. The keys are the English sentences, exactly as in the English table.
const vi = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'Chế độ tối',
  Help: 'Trợ giúp',
  Home: 'Trang chủ',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'Bắt đầu nhanh',
  Settings: 'Cài đặt',
  'Game library': 'Thư viện game',
  Destinations: 'Điểm đến',
  Workspace: 'Không gian làm việc',
  'Main navigation': 'Điều hướng chính',
  'Light Mode': 'Chế độ sáng',
  'Open menu': 'Mở menu',
  'Go back': 'Quay lại',
  'Network diagnostics': 'Chẩn đoán mạng',
  'A better route starts here.': 'Tuyến tốt hơn bắt đầu từ đây.',
  'Measure your connection before your next game.': 'Đo kết nối của bạn trước trận đấu tiếp theo.',
  'Clear search': 'Xóa tìm kiếm',
  'Report a problem': 'Báo cáo sự cố',
  'Close menu': 'Đóng menu',
  'Page navigation': 'Điều hướng trang',
  'Current page, {{page}}': 'Trang hiện tại, {{page}}',
  'Go to page {{page}}': 'Đến trang {{page}}',
  'First page': 'Trang đầu',
  'Last page': 'Trang cuối',
  'Next page': 'Trang sau',
  'Previous page': 'Trang trước',
  'This page could not be shown.': 'Không thể hiển thị trang này.',
  Reload: 'Tải lại',

  // Browsing pages
  "Can't find your game?": 'Không tìm thấy game của bạn?',
  'Destination-based Ping Test': 'Kiểm tra một điểm đến',
  'Enter a search term': 'Nhập từ khóa tìm kiếm',
  'Item not found.': 'Không tìm thấy mục này.',
  'Loading...': 'Đang tải...',
  'No destinations found': 'Không tìm thấy điểm đến nào',
  'No games found': 'Không tìm thấy game nào',
  'No servers available': 'Không có máy chủ nào',
  'Official Servers': 'Máy chủ chính thức',
  'Private Servers': 'Máy chủ riêng',
  'Search by destination name or region...': 'Tìm theo tên điểm đến hoặc khu vực...',
  'Search by game name...': 'Tìm theo tên game...',
  'Search for destinations you want to connect to and measure ping':
    'Tìm điểm đến và kiểm tra ping.',
  'Searching "{{term}}"': 'Kết quả cho “{{term}}”',
  'Select Game': 'Chọn game',
  'Select a server location to start ping testing': 'Chọn vị trí máy chủ để bắt đầu kiểm tra ping',
  'Try a different search term': 'Hãy thử từ khóa khác',
  'You can perform direct ping tests based on destinations':
    'Bạn có thể kiểm tra ping kết nối trực tiếp theo điểm đến',
  'You can search by location name or region': 'Bạn có thể tìm theo tên địa điểm hoặc khu vực',
  '{{count}} destinations': '{{count}} điểm đến',
  '{{count}} destinations_other': '{{count}} điểm đến',
  '{{count}} games': '{{count}} game',
  '{{count}} games_other': '{{count}} game',
  'Measuring latency to orvanta nodes': 'Đang đo độ trễ đến các node Orvanta',
  'Latency measurement completed!': 'Đã đo xong độ trễ!',
  'Less guessing. Better gaming.': 'Bớt phỏng đoán. Chơi game tốt hơn.',
  'Browse destinations': 'Duyệt điểm đến',
  Retry: 'Thử lại',
  'Round {{current}}/{{total}}': 'Vòng {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'Không thể tải danh sách game. Hãy kiểm tra kết nối và thử lại.',
  'Could not load destinations. Check your connection and try again.':
    'Không thể tải danh sách điểm đến. Hãy kiểm tra kết nối và thử lại.',
  'Server selection': 'Chọn máy chủ',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'Đo độ trễ game của bạn và so sánh với các tuyến qua Orvanta VPN.',
  'Check your ping before you play.': 'Kiểm tra ping.\nTrước khi vào trận.',

  // Live ping test
  'Average RTT': 'Ping trung bình',
  'Calculating optimal path...': 'Đang tính tuyến tối ưu...',
  'Current RTT': 'Ping hiện tại',
  'Destination not found.': 'Không tìm thấy điểm đến.',
  'Destination-based ping test': 'Kiểm tra ping theo điểm đến',
  'Measurement failed: {{error}}': 'Đo thất bại: {{error}}',
  'Measuring...': 'Đang đo...',
  'No data': 'Chưa có dữ liệu',
  Path: 'Tuyến',
  'Path #{{number}}': 'Tuyến #{{number}}',
  'Ping Results (Direct Connection)': 'Ping kết nối trực tiếp',
  'Ping Results (With Orvanta VPN)': 'Tuyến ước tính qua Orvanta VPN',
  'Real-time RTT Graph': 'Biểu đồ ping trực tiếp',
  'Shortest path calculation results are unreliable': 'Kết quả tính tuyến ngắn nhất không đáng tin cậy',
  Stable: 'Ổn định',
  'Std Dev': 'Độ lệch chuẩn',
  'Unknown error': 'Lỗi không xác định',
  Unstable: 'Không ổn định',
  'Very stable': 'Rất ổn định',
  '{{count}} measurements': '{{count}} lần đo',
  '{{count}} measurements_other': '{{count}} lần đo',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '{{failed}}/{{total}} lần đo gần đây thất bại ({{percentage}}%)',
  'Connection test': 'Kiểm tra kết nối',
  'Latest measurement': 'Lần đo mới nhất',
  'Could not calculate routes. Please try again.': 'Không thể tính tuyến. Vui lòng thử lại.',
  'No routes available.': 'Không có tuyến nào.',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': 'Ping ước tính thấp hơn {{percent}}%',
  'Direct connection · measured': 'Kết nối trực tiếp · đo thực tế',
  'Orvanta VPN · estimated': 'Orvanta VPN · ước tính',
  'Based on the best available route estimate. Actual latency may vary.':
    'Dựa trên ước tính tuyến tốt nhất hiện có. Độ trễ thực tế có thể khác.',
  'Explore Orvanta VPN': 'Tìm hiểu Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': 'Không thể mở trình duyệt. Hãy truy cập {{url}}.',

  // Settings and help pages
  '1. Select Game': '1. Chọn game',
  '2. Select Server Location': '2. Chọn vị trí máy chủ',
  '3. Ping Measurement': '3. Đo ping',
  '4. Analyze Results': '4. Phân tích kết quả',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> Kết nối ổn định, ít tốn tài nguyên (khuyến nghị)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> Hiệu năng cân bằng',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> Đo nhanh, tốn nhiều tài nguyên',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> Tốc độ tối đa, rất tốn tài nguyên',
  'A program to measure network latency to game servers': 'Chương trình đo độ trễ mạng đến máy chủ game',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'Điều chỉnh số ping được đo cùng lúc. Giá trị cao hơn giúp đo nhanh hơn nhưng tốn nhiều tài nguyên hệ thống hơn.',
  Advanced: 'Nâng cao',
  'Average RTT (Average)': 'RTT trung bình (Average)',
  Caution: 'Thận trọng',
  'Changes will be applied after restart.': 'Thay đổi sẽ có hiệu lực sau khi khởi động lại.',
  'Concurrent Ping Tests': 'Kiểm tra ping đồng thời',
  'Concurrent Pings': 'Ping đồng thời',
  'Current value:': 'Giá trị hiện tại:',
  'Customize application behavior': 'Chọn ngôn ngữ và cài đặt kiểm tra ping.',
  'Tarn Well User Guide': 'Hướng dẫn sử dụng Tarnwell',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'Nếu bạn gặp sự cố hoặc cần thêm trợ giúp,<br />vui lòng liên hệ đội ngũ hỗ trợ của Orvanta Networks.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Cho biết mức dao động của ping. Giá trị càng thấp thì kết nối càng ổn định.',
  Language: 'Ngôn ngữ',
  'Main Features': 'Tính năng chính',
  'Maximum number of concurrent ping tests': 'Số máy chủ được kiểm tra cùng lúc.',
  'Packet Loss Rate (Packet Loss)': 'Tỷ lệ mất gói (Packet Loss)',
  Recommendations: 'Khuyến nghị',
  Recommended: 'Đề xuất',
  Safe: 'An toàn',
  'Search Feature': 'Tính năng tìm kiếm',
  'Search for or select the desired game from the list on the home screen.':
    'Tìm hoặc chọn game bạn muốn trong danh sách ở màn hình chính.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'Chọn game bạn muốn kiểm tra ở màn hình chính. Khi bạn nhấp vào một game, các vị trí máy chủ của game đó sẽ hiện ra. Chọn máy chủ mong muốn để tự động bắt đầu đo ping.',
  'Select your preferred display language': 'Chọn ngôn ngữ hiển thị trong ứng dụng.',
  'Standard Deviation (Std Dev)': 'Độ lệch chuẩn (Std Dev)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'Giá trị trung bình của tất cả các lần đo ping. Giá trị càng thấp, trải nghiệm chơi game càng tốt.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'Tỷ lệ phần trăm gói tin bị mất. 0% là lý tưởng, giá trị càng cao cho thấy chất lượng kết nối càng kém.',
  'Understanding Ping Results': 'Hiểu kết quả ping',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'Dùng thanh tìm kiếm ở đầu màn hình chính để nhanh chóng tìm game bạn muốn. Các game liên quan sẽ được lọc tự động ngay cả khi bạn chỉ nhập một phần tên game.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'Khi bạn chọn một game, danh sách vị trí máy chủ sẽ hiện ra. Hãy chọn máy chủ bạn muốn kiểm tra.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'Khi bạn chọn máy chủ, việc đo ping sẽ tự động bắt đầu. Bạn có thể xem kết quả theo thời gian thực.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'Bạn có thể xem các thống kê như độ trễ trung bình, độ lệch chuẩn và tỷ lệ mất gói.',
  'You can turn dark mode on or off from the menu.': 'Bạn có thể bật hoặc tắt chế độ tối trong menu.',
  Preferences: 'Tùy chọn',
  'Could not load settings.': 'Không thể tải cài đặt.',
  'Could not save settings.': 'Không thể lưu cài đặt.',
  'Language changed successfully': 'Đã đổi ngôn ngữ thành công',

  // Problem report
  Support: 'Hỗ trợ',
  'Tell us what happened so we can investigate.': 'Hãy cho chúng tôi biết điều gì đã xảy ra để chúng tôi kiểm tra.',
  'Report received': 'Đã nhận báo cáo',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'Báo cáo của bạn đã được gửi riêng đến bộ phận hỗ trợ Orvanta. Hãy lưu biên nhận này để tham khảo.',
  'Report ID': 'Mã báo cáo',
  'Back to games': 'Quay lại danh sách game',
  'What went wrong?': 'Đã xảy ra sự cố gì?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'Mô tả sự cố, kết quả bạn mong đợi và cách tái hiện sự cố.',
  'Diagnostic information': 'Thông tin chẩn đoán',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'Bao gồm phiên bản ứng dụng, hệ điều hành, ngôn ngữ và cài đặt ứng dụng. Báo cáo này sẽ được gửi đến bộ phận hỗ trợ Orvanta khi bạn nhấn “Gửi báo cáo”.',
  'Include ping measurements': 'Đính kèm kết quả đo ping',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'Bao gồm độ trễ relay và, khi báo cáo từ một lần kiểm tra, cả game, địa chỉ máy chủ, kết quả ping gần đây và các tuyến đã tính.',
  'Preview diagnostic information': 'Xem trước thông tin chẩn đoán',
  'Send report': 'Gửi báo cáo',
  'Sending...': 'Đang gửi...',
  'Could not collect diagnostics.': 'Không thể thu thập thông tin chẩn đoán.',
  'The report is too large. Turn off measurement attachments and try again.':
    'Báo cáo quá lớn. Hãy tắt đính kèm kết quả đo và thử lại.',
  'Could not send the report. Your description has been kept. Please try again.':
    'Không thể gửi báo cáo. Nội dung mô tả của bạn vẫn được giữ lại. Vui lòng thử lại.',
  'Orvanta ID (optional)': 'Orvanta ID (không bắt buộc)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'Nếu bạn có tài khoản Orvanta, hãy nhập ID để lưu báo cáo vào tài khoản đó.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'Bao gồm các lỗi gần đây của danh sách game, kèm URL yêu cầu, mã trạng thái HTTP và trích đoạn phản hồi.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'Bao gồm thời gian ứng dụng đã chạy. Khi đính kèm kết quả đo ping, tiến trình kiểm tra relay và kết quả tải lên cũng được đưa vào.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'Chọn một game để bắt đầu kiểm tra ping',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'Trung bình kết nối trực tiếp hiện tại: <strong>{{direct}} ms</strong> → Với Orvanta VPN: <strong>{{vpn}} ms</strong> (cải thiện khoảng <strong>{{improvement}}%</strong>)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'Nếu sự cố vẫn tiếp diễn, vui lòng báo cáo trên Orvanta Forums ({{url}}).',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'Một số tuyến có RTT dự kiến cao bất thường (trên 1000ms). Mạng có thể không ổn định hoặc máy chủ đang gặp sự cố tạm thời. Vui lòng thử lại sau hoặc báo cáo trên Orvanta Forums ({{url}}) nếu sự cố vẫn tiếp diễn.',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'Với Orvanta VPN, bạn sẽ có kết nối nhanh và ổn định hơn. Dùng thử Orvanta ({{url}}) ngay!',
  ms: 'ms',
  한국어: '한국어',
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
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 Chơi game mượt hơn với Orvanta VPN!',
  'Check your ping.': 'Kiểm tra ping.',
  'Before you play.': 'Trước khi vào trận.',
};

export default vi;
