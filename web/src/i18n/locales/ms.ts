// Malay texts of the page. The keys are the English sentences, exactly as in the English table.
const ms = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'Mod Gelap',
  Help: 'Bantuan',
  Home: 'Laman Utama',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'Mula Pantas',
  Settings: 'Tetapan',
  'Game library': 'Pustaka permainan',
  Destinations: 'Destinasi',
  Workspace: 'Ruang kerja',
  'Main navigation': 'Navigasi utama',
  'Light Mode': 'Mod Cerah',
  'Open menu': 'Buka menu',
  'Go back': 'Kembali',
  'Network diagnostics': 'Diagnostik rangkaian',
  'A better route starts here.': 'Laluan yang lebih baik bermula di sini.',
  'Measure your connection before your next game.': 'Ukur sambungan anda sebelum permainan seterusnya.',
  'Clear search': 'Kosongkan carian',
  'Report a problem': 'Laporkan masalah',
  'Close menu': 'Tutup menu',
  'Page navigation': 'Navigasi halaman',
  'Current page, {{page}}': 'Halaman semasa, {{page}}',
  'Go to page {{page}}': 'Pergi ke halaman {{page}}',
  'First page': 'Halaman pertama',
  'Last page': 'Halaman terakhir',
  'Next page': 'Halaman seterusnya',
  'Previous page': 'Halaman sebelumnya',
  'This page could not be shown.': 'Halaman ini tidak dapat dipaparkan.',
  Reload: 'Muat semula',

  // Browsing pages
  "Can't find your game?": 'Tidak jumpa permainan anda?',
  'Destination-based Ping Test': 'Uji destinasi',
  'Enter a search term': 'Masukkan kata carian',
  'Item not found.': 'Item tidak ditemui.',
  'Loading...': 'Memuatkan...',
  'No destinations found': 'Tiada destinasi ditemui',
  'No games found': 'Tiada permainan ditemui',
  'No servers available': 'Tiada pelayan tersedia',
  'Official Servers': 'Pelayan Rasmi',
  'Private Servers': 'Pelayan Persendirian',
  'Search by destination name or region...': 'Cari mengikut nama destinasi atau rantau...',
  'Search by game name...': 'Cari mengikut nama permainan...',
  'Search for destinations you want to connect to and measure ping':
    'Cari destinasi dan semak ping anda.',
  'Searching "{{term}}"': 'Hasil carian untuk “{{term}}”',
  'Select Game': 'Pilih Permainan',
  'Select a server location to start ping testing': 'Pilih lokasi pelayan untuk mula menguji ping',
  'Try a different search term': 'Cuba kata carian lain',
  'You can perform direct ping tests based on destinations':
    'Anda boleh menjalankan ujian ping sambungan terus mengikut destinasi',
  'You can search by location name or region': 'Anda boleh mencari mengikut nama lokasi atau rantau',
  '{{count}} destinations': '{{count}} destinasi',
  '{{count}} destinations_other': '{{count}} destinasi',
  '{{count}} games': '{{count}} permainan',
  '{{count}} games_other': '{{count}} permainan',
  'Measuring latency to orvanta nodes': 'Mengukur kependaman ke nod Orvanta',
  'Latency measurement completed!': 'Pengukuran kependaman selesai!',
  'Less guessing. Better gaming.': 'Kurang meneka. Permainan lebih baik.',
  'Browse destinations': 'Semak imbas destinasi',
  Retry: 'Cuba lagi',
  'Round {{current}}/{{total}}': 'Pusingan {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'Tidak dapat memuatkan permainan. Semak sambungan anda dan cuba lagi.',
  'Could not load destinations. Check your connection and try again.':
    'Tidak dapat memuatkan destinasi. Semak sambungan anda dan cuba lagi.',
  'Server selection': 'Pilihan pelayan',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'Ukur kependaman permainan anda dan bandingkan dengan laluan melalui Orvanta VPN.',
  'Check your ping before you play.': 'Semak ping anda.\nSebelum bermain.',

  // Live ping test
  'Average RTT': 'Ping purata',
  'Calculating optimal path...': 'Mengira laluan optimum...',
  'Current RTT': 'Ping semasa',
  'Destination not found.': 'Destinasi tidak ditemui.',
  'Destination-based ping test': 'Ujian ping berasaskan destinasi',
  'Measurement failed: {{error}}': 'Pengukuran gagal: {{error}}',
  'Measuring...': 'Mengukur...',
  'No data': 'Tiada data',
  Path: 'Laluan',
  'Path #{{number}}': 'Laluan #{{number}}',
  'Ping Results (Direct Connection)': 'Ping sambungan terus',
  'Ping Results (With Orvanta VPN)': 'Anggaran laluan dengan Orvanta VPN',
  'Real-time RTT Graph': 'Graf ping langsung',
  'Shortest path calculation results are unreliable': 'Hasil pengiraan laluan terpendek tidak boleh dipercayai',
  Stable: 'Stabil',
  'Std Dev': 'Sisihan piawai',
  'Unknown error': 'Ralat tidak diketahui',
  Unstable: 'Tidak stabil',
  'Very stable': 'Sangat stabil',
  '{{count}} measurements': '{{count}} pengukuran',
  '{{count}} measurements_other': '{{count}} pengukuran',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    '{{failed}} daripada {{total}} pengukuran terkini gagal ({{percentage}}%)',
  'Connection test': 'Ujian sambungan',
  'Latest measurement': 'Pengukuran terkini',
  'Could not calculate routes. Please try again.': 'Tidak dapat mengira laluan. Sila cuba lagi.',
  'No routes available.': 'Tiada laluan tersedia.',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': 'Anggaran ping {{percent}}% lebih rendah',
  'Direct connection · measured': 'Sambungan terus · diukur',
  'Orvanta VPN · estimated': 'Orvanta VPN · anggaran',
  'Based on the best available route estimate. Actual latency may vary.':
    'Berdasarkan anggaran laluan terbaik yang tersedia. Kependaman sebenar mungkin berbeza.',
  'Explore Orvanta VPN': 'Terokai Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': 'Tidak dapat membuka pelayar anda. Lawati {{url}}.',

  // Settings and help pages
  '1. Select Game': '1. Pilih Permainan',
  '2. Select Server Location': '2. Pilih Lokasi Pelayan',
  '3. Ping Measurement': '3. Pengukuran Ping',
  '4. Analyze Results': '4. Analisis Hasil',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> Sambungan stabil, penggunaan sumber rendah (disyorkan)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> Prestasi seimbang',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> Pengukuran pantas, penggunaan sumber tinggi',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> Kelajuan maksimum, penggunaan sumber sangat tinggi',
  'A program to measure network latency to game servers': 'Program untuk mengukur kependaman rangkaian ke pelayan permainan',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'Laraskan bilangan ping yang boleh diukur serentak. Nilai yang lebih tinggi mempercepat pengukuran tetapi menggunakan lebih banyak sumber sistem.',
  Advanced: 'Lanjutan',
  'Average RTT (Average)': 'RTT purata (Average)',
  Caution: 'Berhati-hati',
  'Changes will be applied after restart.': 'Perubahan akan digunakan selepas dimulakan semula.',
  'Concurrent Ping Tests': 'Ujian ping serentak',
  'Concurrent Pings': 'Ping Serentak',
  'Current value:': 'Nilai semasa:',
  'Customize application behavior': 'Pilih bahasa dan tetapan ujian ping anda.',
  'Tarn Well User Guide': 'Panduan Pengguna Tarnwell',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'Jika anda menghadapi masalah atau memerlukan bantuan lanjut,<br />sila hubungi pasukan sokongan Orvanta Networks.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Menunjukkan tahap turun naik nilai ping. Nilai yang lebih rendah menunjukkan sambungan yang lebih stabil.',
  Language: 'Bahasa',
  'Main Features': 'Ciri Utama',
  'Maximum number of concurrent ping tests': 'Bilangan pelayan yang diuji pada masa yang sama.',
  'Packet Loss Rate (Packet Loss)': 'Kadar Kehilangan Paket (Packet Loss)',
  Recommendations: 'Cadangan',
  Recommended: 'Disyorkan',
  Safe: 'Selamat',
  'Search Feature': 'Ciri Carian',
  'Search for or select the desired game from the list on the home screen.':
    'Cari atau pilih permainan yang dikehendaki daripada senarai di skrin utama.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'Pilih permainan yang ingin diuji di skrin utama. Apabila anda mengklik sesuatu permainan, pelbagai lokasi pelayan bagi permainan itu akan dipaparkan. Pilih pelayan yang dikehendaki untuk memulakan pengukuran ping secara automatik.',
  'Select your preferred display language': 'Pilih bahasa yang digunakan dalam aplikasi.',
  'Standard Deviation (Std Dev)': 'Sisihan Piawai (Std Dev)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'Purata semua nilai ping yang diukur. Nilai yang lebih rendah memberikan pengalaman bermain yang lebih baik.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'Peratusan paket yang hilang. 0% adalah ideal, nilai yang lebih tinggi menunjukkan kualiti sambungan yang lemah.',
  'Understanding Ping Results': 'Memahami Hasil Ping',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'Gunakan bar carian di bahagian atas skrin utama untuk mencari permainan yang anda mahu dengan pantas. Permainan berkaitan ditapis secara automatik walaupun anda hanya memasukkan sebahagian nama permainan.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'Apabila anda memilih permainan, senarai lokasi pelayan akan dipaparkan. Pilih pelayan yang ingin anda uji.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'Apabila anda memilih pelayan, pengukuran ping bermula secara automatik. Anda boleh melihat hasil secara masa nyata.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'Anda boleh menyemak statistik seperti kependaman purata, sisihan piawai dan kadar kehilangan paket.',
  'You can turn dark mode on or off from the menu.': 'Anda boleh menghidupkan atau mematikan mod gelap daripada menu.',
  Preferences: 'Keutamaan',
  'Could not load settings.': 'Tidak dapat memuatkan tetapan.',
  'Could not save settings.': 'Tidak dapat menyimpan tetapan.',
  'Language changed successfully': 'Bahasa berjaya ditukar',

  // Problem report
  Support: 'Sokongan',
  'Tell us what happened so we can investigate.': 'Beritahu kami apa yang berlaku supaya kami boleh menyiasatnya.',
  'Report received': 'Laporan diterima',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'Laporan anda telah dihantar secara peribadi kepada sokongan Orvanta. Simpan resit ini untuk rujukan.',
  'Report ID': 'ID Laporan',
  'Back to games': 'Kembali ke permainan',
  'What went wrong?': 'Apakah masalahnya?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'Terangkan masalah itu, apa yang anda jangkakan dan cara untuk menghasilkannya semula.',
  'Diagnostic information': 'Maklumat diagnostik',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'Versi aplikasi, sistem pengendalian, bahasa dan tetapan aplikasi disertakan. Laporan ini dihantar kepada sokongan Orvanta apabila anda menekan “Hantar laporan”.',
  'Include ping measurements': 'Sertakan pengukuran ping',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'Termasuk kependaman geganti dan, apabila melapor daripada ujian, permainan, alamat pelayan, hasil ping terkini dan laluan yang dikira.',
  'Preview diagnostic information': 'Pratonton maklumat diagnostik',
  'Send report': 'Hantar laporan',
  'Sending...': 'Menghantar...',
  'Could not collect diagnostics.': 'Tidak dapat mengumpul maklumat diagnostik.',
  'The report is too large. Turn off measurement attachments and try again.':
    'Laporan terlalu besar. Matikan lampiran pengukuran dan cuba lagi.',
  'Could not send the report. Your description has been kept. Please try again.':
    'Tidak dapat menghantar laporan. Penerangan anda telah disimpan. Sila cuba lagi.',
  'Orvanta ID (optional)': 'ID Orvanta (pilihan)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'Jika anda mempunyai akaun Orvanta, masukkan ID anda untuk mendaftarkan laporan di bawah akaun tersebut.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'Ralat senarai permainan terkini, termasuk URL permintaan, kod status HTTP dan petikan respons, disertakan.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'Masa operasi aplikasi disertakan. Apabila pengukuran ping dilampirkan, kemajuan ujian geganti dan hasil muat naik turut disertakan.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'Pilih permainan untuk mula menguji ping',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'Purata sambungan terus semasa: <strong>{{direct}} ms</strong> → Dengan Orvanta VPN: <strong>{{vpn}} ms</strong> (peningkatan kira-kira <strong>{{improvement}}%</strong>)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'Jika masalah ini berterusan, sila laporkannya di Orvanta Forums ({{url}}).',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'Sesetengah laluan mempunyai jangkaan RTT yang luar biasa tinggi (melebihi 1000ms). Rangkaian mungkin tidak stabil atau pelayan mungkin menghadapi masalah sementara. Sila cuba lagi kemudian atau laporkan masalah ini di Orvanta Forums ({{url}}) jika ia berterusan.',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'Dengan Orvanta VPN, anda boleh menikmati sambungan yang lebih pantas dan stabil. Cuba Orvanta ({{url}}) sekarang!',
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
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 Nikmati pengalaman bermain yang lebih baik dengan Orvanta VPN!',
  'Check your ping.': 'Semak ping anda.',
  'Before you play.': 'Sebelum bermain.',
};

export default ms;
