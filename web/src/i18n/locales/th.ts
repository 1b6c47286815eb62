// Thai texts of the page. The keys are the English sentences, exactly as in the English table.
const th = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'โหมดมืด',
  Help: 'ช่วยเหลือ',
  Home: 'หน้าแรก',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'เริ่มต้นใช้งาน',
  Settings: 'การตั้งค่า',
  'Game library': 'คลังเกม',
  Destinations: 'ปลายทาง',
  Workspace: 'พื้นที่ทำงาน',
  'Main navigation': 'การนำทางหลัก',
  'Light Mode': 'โหมดสว่าง',
  'Open menu': 'เปิดเมนู',
  'Go back': 'ย้อนกลับ',
  'Network diagnostics': 'วินิจฉัยเครือข่าย',
  'A better route starts here.': 'เส้นทางที่ดีกว่าเริ่มต้นที่นี่',
  'Measure your connection before your next game.': 'วัดการเชื่อมต่อของคุณก่อนเริ่มเกมถัดไป',
  'Clear search': 'ล้างการค้นหา',
  'Report a problem': 'รายงานปัญหา',
  'Close menu': 'ปิดเมนู',
  'Page navigation': 'การนำทางหน้า',
  'Current page, {{page}}': 'หน้าปัจจุบัน หน้า {{page}}',
  'Go to page {{page}}': 'ไปที่หน้า {{page}}',
  'First page': 'หน้าแรกสุด',
  'Last page': 'หน้าสุดท้าย',
  'Next page': 'หน้าถัดไป',
  'Previous page': 'หน้าก่อนหน้า',
  'This page could not be shown.': 'ไม่สามารถแสดงหน้านี้ได้',
  Reload: 'โหลดใหม่',

  // Browsing pages
  "Can't find your game?": 'หาเกมของคุณไม่เจอใช่ไหม?',
  'Destination-based Ping Test': 'ทดสอบปลายทาง',
  'Enter a search term': 'ป้อนคำค้นหา',
  'Item not found.': 'ไม่พบรายการ',
  'Loading...': 'กำลังโหลด...',
  'No destinations found': 'ไม่พบปลายทาง',
  'No games found': 'ไม่พบเกม',
  'No servers available': 'ไม่มีเซิร์ฟเวอร์ที่ใช้งานได้',
  'Official Servers': 'เซิร์ฟเวอร์ทางการ',
  'Private Servers': 'เซิร์ฟเวอร์ส่วนตัว',
  'Search by destination name or region...': 'ค้นหาตามชื่อปลายทางหรือภูมิภาค...',
  'Search by game name...': 'ค้นหาตามชื่อเกม...',
  'Search for destinations you want to connect to and measure ping': 'ค้นหาปลายทางแล้วเช็กปิงได้ทันที',
  'Searching "{{term}}"': 'ผลการค้นหา “{{term}}”',
  'Select Game': 'เลือกเกม',
  'Select a server location to start ping testing': 'เลือกตำแหน่งเซิร์ฟเวอร์เพื่อเริ่มทดสอบปิง',
  'Try a different search term': 'ลองใช้คำค้นหาอื่น',
  'You can perform direct ping tests based on destinations':
    'คุณสามารถทดสอบปิงแบบเชื่อมต่อตรงไปยังปลายทางที่ต้องการได้',
  'You can search by location name or region': 'คุณสามารถค้นหาตามชื่อสถานที่หรือภูมิภาคได้',
  '{{count}} destinations': '{{count}} ปลายทาง',
  '{{count}} destinations_other': '{{count}} ปลายทาง',
  '{{count}} games': '{{count}} เกม',
  '{{count}} games_other': '{{count}} เกม',
  'Measuring latency to orvanta nodes': 'กำลังวัดความหน่วงไปยังโหนดของ Orvanta',
  'Latency measurement completed!': 'วัดความหน่วงเสร็จแล้ว!',
  'Less guessing. Better gaming.': 'เดาน้อยลง เล่นเกมได้ดีขึ้น',
  'Browse destinations': 'เลือกดูปลายทาง',
  Retry: 'ลองอีกครั้ง',
  'Round {{current}}/{{total}}': 'รอบ {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'โหลดรายการเกมไม่ได้ โปรดตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง',
  'Could not load destinations. Check your connection and try again.':
    'โหลดรายการปลายทางไม่ได้ โปรดตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง',
  'Server selection': 'เลือกเซิร์ฟเวอร์',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'วัดความหน่วงของเกมและเปรียบเทียบกับเส้นทางผ่าน Orvanta VPN',
  'Check your ping before you play.': 'เช็กปิงของคุณ\nก่อนลงเล่น',

  // Live ping test
  'Average RTT': 'ปิงเฉลี่ย',
  'Calculating optimal path...': 'กำลังคำนวณเส้นทางที่ดีที่สุด...',
  'Current RTT': 'ปิงปัจจุบัน',
  'Destination not found.': 'ไม่พบปลายทางนี้',
  'Destination-based ping test': 'ทดสอบปิงตามปลายทาง',
  'Measurement failed: {{error}}': 'การวัดล้มเหลว: {{error}}',
  'Measuring...': 'กำลังวัด...',
  'No data': 'ไม่มีข้อมูล',
  Path: 'เส้นทาง',
  'Path #{{number}}': 'เส้นทาง #{{number}}',
  'Ping Results (Direct Connection)': 'ปิงแบบเชื่อมต่อตรง',
  'Ping Results (With Orvanta VPN)': 'เส้นทางโดยประมาณผ่าน Orvanta VPN',
  'Real-time RTT Graph': 'กราฟปิงแบบเรียลไทม์',
  'Shortest path calculation results are unreliable': 'ผลการคำนวณเส้นทางที่สั้นที่สุดไม่น่าเชื่อถือ',
  Stable: 'เสถียร',
  'Std Dev': 'SD',
  'Unknown error': 'ข้อผิดพลาดที่ไม่ทราบสาเหตุ',
  Unstable: 'ไม่เสถียร',
  'Very stable': 'เสถียรมาก',
  '{{count}} measurements': 'จากการวัด {{count}} ครั้ง',
  '{{count}} measurements_other': 'จากการวัด {{count}} ครั้ง',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    'การวัดล่าสุดล้มเหลว {{failed}} จาก {{total}} ครั้ง ({{percentage}}%)',
  'Connection test': 'ทดสอบการเชื่อมต่อ',
  'Latest measurement': 'ผลการวัดล่าสุด',
  'Could not calculate routes. Please try again.': 'คำนวณเส้นทางไม่ได้ โปรดลองอีกครั้ง',
  'No routes available.': 'ไม่มีเส้นทางที่ใช้ได้',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': 'ปิงโดยประมาณต่ำลง {{percent}}%',
  'Direct connection · measured': 'เชื่อมต่อตรง · วัดจริง',
  'Orvanta VPN · estimated': 'Orvanta VPN · ประมาณการ',
  'Based on the best available route estimate. Actual latency may vary.':
    'อ้างอิงจากเส้นทางโดยประมาณที่ดีที่สุดที่มีอยู่ ความหน่วงจริงอาจแตกต่างออกไป',
  'Explore Orvanta VPN': 'ดู Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': 'เปิดเบราว์เซอร์ไม่ได้ โปรดไปที่ {{url}}',

  // Settings and help pages
  '1. Select Game': '1. เลือกเกม',
  '2. Select Server Location': '2. เลือกตำแหน่งเซิร์ฟเวอร์',
  '3. Ping Measurement': '3. วัดปิง',
  '4. Analyze Results': '4. วิเคราะห์ผล',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> การเชื่อมต่อเสถียร ใช้ทรัพยากรน้อย (แนะนำ)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> ประสิทธิภาพสมดุล',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> วัดได้เร็ว ใช้ทรัพยากรสูง',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> ความเร็วสูงสุด ใช้ทรัพยากรสูงมาก',
  'A program to measure network latency to game servers': 'โปรแกรมวัดความหน่วงของเครือข่ายไปยังเซิร์ฟเวอร์เกม',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'ปรับจำนวนปิงที่วัดได้พร้อมกัน ค่าที่สูงขึ้นจะวัดได้เร็วขึ้นแต่ใช้ทรัพยากรระบบมากขึ้น',
  Advanced: 'ขั้นสูง',
  'Average RTT (Average)': 'RTT เฉลี่ย (Average)',
  Caution: 'ระวัง',
  'Changes will be applied after restart.': 'การเปลี่ยนแปลงจะมีผลหลังจากรีสตาร์ท',
  'Concurrent Ping Tests': 'การทดสอบปิงพร้อมกัน',
  'Concurrent Pings': 'ปิงพร้อมกัน',
  'Current value:': 'ค่าปัจจุบัน:',
  'Customize application behavior': 'เลือกภาษาและการตั้งค่าการทดสอบปิง',
  'Tarn Well User Guide': 'คู่มือการใช้งาน Tarnwell',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'หากพบปัญหาหรือต้องการความช่วยเหลือเพิ่มเติม<br />โปรดติดต่อทีมสนับสนุนของ Orvanta Networks',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'แสดงความผันผวนของค่าปิง ค่าที่ต่ำกว่าหมายถึงการเชื่อมต่อที่เสถียรกว่า',
  Language: 'ภาษา',
  'Main Features': 'ฟีเจอร์หลัก',
  'Maximum number of concurrent ping tests': 'จำนวนเซิร์ฟเวอร์ที่จะทดสอบพร้อมกัน',
  'Packet Loss Rate (Packet Loss)': 'อัตราแพ็กเก็ตสูญหาย (Packet Loss)',
  Recommendations: 'คำแนะนำ',
  Recommended: 'แนะนำ',
  Safe: 'ปลอดภัย',
  'Search Feature': 'การค้นหา',
  'Search for or select the desired game from the list on the home screen.':
    'ค้นหาหรือเลือกเกมที่ต้องการจากรายการในหน้าแรก',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'เลือกเกมที่ต้องการทดสอบจากหน้าแรก เมื่อคลิกที่เกม ระบบจะแสดงตำแหน่งเซิร์ฟเวอร์ต่าง ๆ ของเกมนั้น เลือกเซิร์ฟเวอร์ที่ต้องการเพื่อเริ่มวัดปิงโดยอัตโนมัติ',
  'Select your preferred display language': 'เลือกภาษาที่ใช้ในแอป',
  'Standard Deviation (Std Dev)': 'ส่วนเบี่ยงเบนมาตรฐาน (SD)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'ค่าเฉลี่ยของปิงทั้งหมดที่วัดได้ ค่าที่ต่ำกว่าจะให้ประสบการณ์เล่นเกมที่ดีกว่า',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'เปอร์เซ็นต์ของแพ็กเก็ตที่สูญหาย 0% คือค่าที่ดีที่สุด ค่าที่สูงขึ้นหมายถึงคุณภาพการเชื่อมต่อที่แย่ลง',
  'Understanding Ping Results': 'ทำความเข้าใจผลปิง',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'ใช้แถบค้นหาที่ด้านบนของหน้าแรกเพื่อหาเกมที่ต้องการได้อย่างรวดเร็ว ระบบจะกรองเกมที่เกี่ยวข้องให้อัตโนมัติแม้จะพิมพ์ชื่อเกมเพียงบางส่วน',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'เมื่อเลือกเกมแล้ว จะมีรายการตำแหน่งเซิร์ฟเวอร์แสดงขึ้นมา เลือกเซิร์ฟเวอร์ที่ต้องการทดสอบ',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'เมื่อเลือกเซิร์ฟเวอร์ การวัดปิงจะเริ่มโดยอัตโนมัติ และคุณสามารถดูผลได้แบบเรียลไทม์',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'คุณสามารถดูสถิติ เช่น ความหน่วงเฉลี่ย ส่วนเบี่ยงเบนมาตรฐาน และอัตราแพ็กเก็ตสูญหาย',
  'You can turn dark mode on or off from the menu.': 'คุณสามารถเปิดหรือปิดโหมดมืดได้จากเมนู',
  Preferences: 'ค่ากำหนด',
  'Could not load settings.': 'โหลดการตั้งค่าไม่ได้',
  'Could not save settings.': 'บันทึกการตั้งค่าไม่ได้',
  'Language changed successfully': 'เปลี่ยนภาษาเรียบร้อยแล้ว',

  // Problem report
  Support: 'ฝ่ายสนับสนุน',
  'Tell us what happened so we can investigate.': 'บอกเราว่าเกิดอะไรขึ้น เพื่อให้เราตรวจสอบได้',
  'Report received': 'ได้รับรายงานแล้ว',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'รายงานของคุณถูกส่งถึงฝ่ายสนับสนุนของ Orvanta แบบส่วนตัวแล้ว โปรดเก็บหลักฐานนี้ไว้อ้างอิง',
  'Report ID': 'รหัสรายงาน',
  'Back to games': 'กลับไปที่เกม',
  'What went wrong?': 'เกิดปัญหาอะไรขึ้น?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'อธิบายปัญหา สิ่งที่คุณคาดว่าจะเกิดขึ้น และวิธีทำให้ปัญหาเกิดซ้ำ',
  'Diagnostic information': 'ข้อมูลการวินิจฉัย',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'รวมเวอร์ชันแอป ระบบปฏิบัติการ ภาษา และการตั้งค่าแอป รายงานนี้จะถูกส่งถึงฝ่ายสนับสนุนของ Orvanta เมื่อคุณกด “ส่งรายงาน”',
  'Include ping measurements': 'แนบผลการวัดปิง',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'รวมความหน่วงของรีเลย์ และหากรายงานจากหน้าทดสอบ จะรวมเกม ที่อยู่เซิร์ฟเวอร์ ผลปิงล่าสุด และเส้นทางที่คำนวณได้',
  'Preview diagnostic information': 'ดูตัวอย่างข้อมูลการวินิจฉัย',
  'Send report': 'ส่งรายงาน',
  'Sending...': 'กำลังส่ง...',
  'Could not collect diagnostics.': 'รวบรวมข้อมูลการวินิจฉัยไม่ได้',
  'The report is too large. Turn off measurement attachments and try again.':
    'รายงานมีขนาดใหญ่เกินไป โปรดปิดการแนบผลการวัดแล้วลองอีกครั้ง',
  'Could not send the report. Your description has been kept. Please try again.':
    'ส่งรายงานไม่ได้ คำอธิบายของคุณยังถูกเก็บไว้ โปรดลองอีกครั้ง',
  'Orvanta ID (optional)': 'Orvanta ID (ไม่บังคับ)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'หากคุณมีบัญชี Orvanta ให้ป้อน ID ของคุณเพื่อบันทึกรายงานไว้ภายใต้บัญชีนั้น',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'รวมข้อผิดพลาดล่าสุดของรายการเกม รวมถึง URL ของคำขอ รหัสสถานะ HTTP และตัวอย่างข้อความตอบกลับ',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'รวมระยะเวลาที่แอปทำงาน เมื่อแนบผลการวัดปิง จะรวมความคืบหน้าการทดสอบรีเลย์และผลการอัปโหลดด้วย',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'เลือกเกมเพื่อเริ่มทดสอบปิง',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'ค่าเฉลี่ยการเชื่อมต่อตรงปัจจุบัน: <strong>{{direct}} ms</strong> → ผ่าน Orvanta VPN: <strong>{{vpn}} ms</strong> (ดีขึ้นประมาณ <strong>{{improvement}}%</strong>)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'หากปัญหานี้ยังคงอยู่ โปรดรายงานที่ Orvanta Forums ({{url}})',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'บางเส้นทางมี RTT ที่คาดการณ์สูงผิดปกติ (เกิน 1000ms) เครือข่ายอาจไม่เสถียรหรือเซิร์ฟเวอร์อาจมีปัญหาชั่วคราว โปรดลองอีกครั้งภายหลัง หรือรายงานปัญหาที่ Orvanta Forums ({{url}}) หากยังเกิดขึ้นอยู่',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'สัมผัสการเชื่อมต่อที่เร็วและเสถียรกว่าด้วย Orvanta VPN ลองใช้ Orvanta ({{url}}) เลย!',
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
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 เล่นเกมได้ดีขึ้นด้วย Orvanta VPN!',
  'Check your ping.': 'เช็กปิงของคุณ',
  'Before you play.': 'ก่อนลงเล่น',
};

export default th;
