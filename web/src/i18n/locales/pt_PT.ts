// Portuguese (Portugal) table: the keys are the English sentences of the English table, the texts
// their European Portuguese wording.
const ptPT = {
  // Frame, drawer, theme and pagination
  'Dark Mode': 'Modo escuro',
  Help: 'Ajuda',
  Home: 'Início',
  'Orvanta Networks': 'Orvanta Networks',
  'Quick Start': 'Início rápido',
  Settings: 'Definições',
  'Game library': 'Biblioteca de jogos',
  Destinations: 'Destinos',
  Workspace: 'Área de trabalho',
  'Main navigation': 'Navegação principal',
  'Light Mode': 'Modo claro',
  'Open menu': 'Abrir menu',
  'Go back': 'Voltar',
  'Network diagnostics': 'Diagnóstico de rede',
  'A better route starts here.': 'Uma rota melhor começa aqui.',
  'Measure your connection before your next game.': 'Mede a tua ligação antes do próximo jogo.',
  'Clear search': 'Limpar pesquisa',
  'Report a problem': 'Comunicar um problema',
  'Close menu': 'Fechar menu',
  'Page navigation': 'Navegação de páginas',
  'Current page, {{page}}': 'Página atual, {{page}}',
  'Go to page {{page}}': 'Ir para a página {{page}}',
  'First page': 'Primeira página',
  'Last page': 'Última página',
  'Next page': 'Página seguinte',
  'Previous page': 'Página anterior',
  'This page could not be shown.': 'Não foi possível mostrar esta página.',
  Reload: 'Recarregar',

  // Browsing pages
  "Can't find your game?": 'Não encontras o teu jogo?',
  'Destination-based Ping Test': 'Testar um destino',
  'Enter a search term': 'Introduz um termo de pesquisa',
  'Item not found.': 'Item não encontrado.',
  'Loading...': 'A carregar...',
  'No destinations found': 'Nenhum destino encontrado',
  'No games found': 'Nenhum jogo encontrado',
  'No servers available': 'Nenhum servidor disponível',
  'Official Servers': 'Servidores oficiais',
  'Private Servers': 'Servidores privados',
  'Search by destination name or region...': 'Pesquisar por nome do destino ou região...',
  'Search by game name...': 'Pesquisar por nome do jogo...',
  'Search for destinations you want to connect to and measure ping':
    'Encontra um destino e verifica o teu ping.',
  'Searching "{{term}}"': 'Resultados para «{{term}}»',
  'Select Game': 'Selecionar jogo',
  'Select a server location to start ping testing': 'Seleciona a localização de um servidor para iniciar o teste de ping',
  'Try a different search term': 'Experimenta outro termo de pesquisa',
  'You can perform direct ping tests based on destinations':
    'Podes fazer testes de ping diretos a cada destino',
  'You can search by location name or region': 'Podes pesquisar por nome da localização ou região',
  '{{count}} destinations': '{{count}} destinos',
  '{{count}} destinations_one': '{{count}} destino',
  '{{count}} destinations_many': '{{count}} de destinos',
  '{{count}} destinations_other': '{{count}} destinos',
  '{{count}} games': '{{count}} jogos',
  '{{count}} games_one': '{{count}} jogo',
  '{{count}} games_many': '{{count}} de jogos',
  '{{count}} games_other': '{{count}} jogos',
  'Measuring latency to orvanta nodes': 'A medir a latência para os nós da Orvanta',
  'Latency measurement completed!': 'Medição da latência concluída!',
  'Less guessing. Better gaming.': 'Menos palpites. Jogar melhor.',
  'Browse destinations': 'Explorar destinos',
  Retry: 'Tentar novamente',
  'Round {{current}}/{{total}}': 'Ronda {{current}}/{{total}}',
  'Could not load games. Check your connection and try again.':
    'Não foi possível carregar os jogos. Verifica a tua ligação e tenta novamente.',
  'Could not load destinations. Check your connection and try again.':
    'Não foi possível carregar os destinos. Verifica a tua ligação e tenta novamente.',
  'Server selection': 'Seleção de servidor',
  'Measure your game latency and compare routes with Orvanta VPN.':
    'Mede a latência dos teus jogos e compara rotas com a Orvanta VPN.',
  'Check your ping before you play.': 'Verifica o teu ping\nantes de jogar.',

  // Live ping test
  'Average RTT': 'Ping médio',
  'Calculating optimal path...': 'A calcular a rota ideal...',
  'Current RTT': 'Ping atual',
  'Destination not found.': 'Destino não encontrado.',
  'Destination-based ping test': 'Teste de ping a um destino',
  'Measurement failed: {{error}}': 'A medição falhou: {{error}}',
  'Measuring...': 'A medir...',
  'No data': 'Sem dados',
  Path: 'Rota',
  'Path #{{number}}': 'Rota n.º {{number}}',
  'Ping Results (Direct Connection)': 'Ping da ligação direta',
  'Ping Results (With Orvanta VPN)': 'Rotas estimadas com a Orvanta VPN',
  'Real-time RTT Graph': 'Gráfico de ping em tempo real',
  'Shortest path calculation results are unreliable': 'Os resultados do cálculo da rota mais curta não são fiáveis',
  Stable: 'Estável',
  'Std Dev': 'Desv. padrão',
  'Unknown error': 'Erro desconhecido',
  Unstable: 'Instável',
  'Very stable': 'Muito estável',
  '{{count}} measurements': '{{count}} medições',
  '{{count}} measurements_one': '{{count}} medição',
  '{{count}} measurements_many': '{{count}} de medições',
  '{{count}} measurements_other': '{{count}} medições',
  '{{failed}} of {{total}} recent measurements failed ({{percentage}}%)':
    'Medições recentes falhadas: {{failed}} de {{total}} ({{percentage}}%)',
  'Connection test': 'Teste de ligação',
  'Latest measurement': 'Última medição',
  'Could not calculate routes. Please try again.': 'Não foi possível calcular as rotas. Tenta novamente.',
  'No routes available.': 'Nenhuma rota disponível.',
  'Orvanta VPN': 'Orvanta VPN',
  '{{percent}}% lower estimated ping': 'Ping estimado {{percent}}% mais baixo',
  'Direct connection · measured': 'Ligação direta · medição',
  'Orvanta VPN · estimated': 'Orvanta VPN · estimativa',
  'Based on the best available route estimate. Actual latency may vary.':
    'Com base na melhor estimativa de rota disponível. A latência real pode variar.',
  'Explore Orvanta VPN': 'Descobre a Orvanta VPN',
  'Could not open your browser. Visit {{url}}.': 'Não foi possível abrir o navegador. Visita {{url}}.',

  // Settings and help pages
  '1. Select Game': '1. Selecionar jogo',
  '2. Select Server Location': '2. Selecionar localização do servidor',
  '3. Ping Measurement': '3. Medição do ping',
  '4. Analyze Results': '4. Analisar resultados',
  '<strong>1-10:</strong> Stable connection, low resource usage (recommended)':
    '<strong>1-10:</strong> Ligação estável, baixo consumo de recursos (recomendado)',
  '<strong>11-25:</strong> Balanced performance': '<strong>11-25:</strong> Desempenho equilibrado',
  '<strong>26-40:</strong> Fast measurement, high resource usage':
    '<strong>26-40:</strong> Medição rápida, consumo elevado de recursos',
  '<strong>41-50:</strong> Maximum speed, very high resource usage':
    '<strong>41-50:</strong> Velocidade máxima, consumo de recursos muito elevado',
  'A program to measure network latency to game servers': 'Um programa para medir a latência de rede para servidores de jogos',
  'Adjust the number of pings that can be measured simultaneously. Higher values increase measurement speed but use more system resources.':
    'Ajusta quantos pings podem ser medidos em simultâneo. Valores mais altos tornam a medição mais rápida, mas usam mais recursos do sistema.',
  Advanced: 'Avançado',
  'Average RTT (Average)': 'RTT médio (Média)',
  Caution: 'Atenção',
  'Changes will be applied after restart.': 'As alterações serão aplicadas após reiniciar.',
  'Concurrent Ping Tests': 'Testes de ping em simultâneo',
  'Concurrent Pings': 'Pings em simultâneo',
  'Current value:': 'Valor atual:',
  'Customize application behavior': 'Escolhe o idioma e as definições do teste de ping.',
  'Tarn Well User Guide': 'Guia do utilizador do Tarnwell',
  'If you encounter problems or need additional help,<br />please contact Orvanta Networks support team.':
    'Se tiveres problemas ou precisares de mais ajuda,<br />contacta a equipa de suporte da Orvanta Networks.',
  'Indicates the variability of ping values. Lower values indicate more stable connections.':
    'Indica quanto variam os valores de ping. Valores mais baixos indicam uma ligação mais estável.',
  Language: 'Idioma',
  'Main Features': 'Funcionalidades principais',
  'Maximum number of concurrent ping tests': 'Quantos servidores são testados ao mesmo tempo.',
  'Packet Loss Rate (Packet Loss)': 'Taxa de perda de pacotes (Perda de pacotes)',
  Recommendations: 'Recomendações',
  Recommended: 'Recomendado',
  Safe: 'Seguro',
  'Search Feature': 'Pesquisa',
  'Search for or select the desired game from the list on the home screen.':
    'Pesquisa o jogo pretendido ou seleciona-o na lista do ecrã inicial.',
  'Select the game you want to test from the home screen. When you click on a game, various server locations for that game will be displayed. Select the desired server to automatically start ping measurement.':
    'No ecrã inicial, seleciona o jogo que queres testar. Ao clicares num jogo, são apresentadas as várias localizações dos servidores desse jogo. Seleciona o servidor pretendido e a medição do ping começa automaticamente.',
  'Select your preferred display language': 'Escolhe o idioma da aplicação.',
  'Standard Deviation (Std Dev)': 'Desvio padrão (Desv. padrão)',
  'The average of all measured ping values. Lower values provide better gaming experience.':
    'A média de todos os valores de ping medidos. Valores mais baixos proporcionam uma melhor experiência de jogo.',
  'The percentage of lost packets. 0% is ideal, higher values indicate poor connection quality.':
    'A percentagem de pacotes perdidos. O ideal é 0%; valores mais altos indicam uma ligação de fraca qualidade.',
  'Understanding Ping Results': 'Compreender os resultados de ping',
  'Use the search bar at the top of the home screen to quickly find the game you want. Related games are automatically filtered even if you enter only part of the game name.':
    'Usa a barra de pesquisa no topo do ecrã inicial para encontrares rapidamente o jogo que queres. Os jogos correspondentes são filtrados automaticamente, mesmo que escrevas só parte do nome.',
  'When you select a game, a list of server locations will be displayed. Choose the server you want to test.':
    'Ao selecionares um jogo, é apresentada uma lista de localizações de servidores. Escolhe o servidor que queres testar.',
  'When you select a server, ping measurement starts automatically. You can view results in real-time.':
    'Ao selecionares um servidor, a medição do ping começa automaticamente. Podes ver os resultados em tempo real.',
  'You can check statistics such as average latency, standard deviation, and packet loss rate.':
    'Podes consultar estatísticas como a latência média, o desvio padrão e a taxa de perda de pacotes.',
  'You can turn dark mode on or off from the menu.': 'Podes ativar ou desativar o modo escuro no menu.',
  Preferences: 'Preferências',
  'Could not load settings.': 'Não foi possível carregar as definições.',
  'Could not save settings.': 'Não foi possível guardar as definições.',
  'Language changed successfully': 'Idioma alterado com sucesso',

  // Problem report
  Support: 'Suporte',
  'Tell us what happened so we can investigate.': 'Conta-nos o que aconteceu para podermos investigar.',
  'Report received': 'Relatório recebido',
  'Your report was sent privately to Orvanta support. Keep this receipt for reference.':
    'O teu relatório foi enviado de forma privada para o suporte da Orvanta. Guarda este comprovativo para referência.',
  'Report ID': 'ID do relatório',
  'Back to games': 'Voltar aos jogos',
  'What went wrong?': 'O que correu mal?',
  'Describe the issue, what you expected, and how to reproduce it.':
    'Descreve o problema, o que esperavas que acontecesse e como reproduzi-lo.',
  'Diagnostic information': 'Informações de diagnóstico',
  'App version, operating system, language and app settings are included. This report is sent to Orvanta support when you press Send report.':
    'São incluídos a versão da aplicação, o sistema operativo, o idioma e as definições da aplicação. O relatório é enviado para o suporte da Orvanta quando premires «Enviar relatório».',
  'Include ping measurements': 'Incluir medições de ping',
  'Includes relay latency and, when reporting from a test, the game, server address, recent ping results and calculated routes.':
    'Inclui a latência de retransmissão e, se comunicares a partir de um teste, o jogo, o endereço do servidor, os resultados de ping recentes e as rotas calculadas.',
  'Preview diagnostic information': 'Pré-visualizar as informações de diagnóstico',
  'Send report': 'Enviar relatório',
  'Sending...': 'A enviar...',
  'Could not collect diagnostics.': 'Não foi possível recolher o diagnóstico.',
  'The report is too large. Turn off measurement attachments and try again.':
    'O relatório é demasiado grande. Desativa a inclusão das medições e tenta novamente.',
  'Could not send the report. Your description has been kept. Please try again.':
    'Não foi possível enviar o relatório. A tua descrição foi mantida. Tenta novamente.',
  'Orvanta ID (optional)': 'ID Orvanta (opcional)',
  'If you have a Orvanta account, enter your ID to register the report under that account.':
    'Se tiveres uma conta Orvanta, introduz o teu ID para associar o relatório a essa conta.',
  'Recent game list errors, including request URLs, HTTP status codes and response excerpts, are included.':
    'São incluídos os erros recentes da lista de jogos, com os URL dos pedidos, os códigos de estado HTTP e excertos das respostas.',
  'App uptime is included. When ping measurements are attached, relay test progress and upload results are also included.':
    'É incluído o tempo de execução da aplicação. Se forem anexadas medições de ping, são também incluídos o progresso do teste de retransmissão e os resultados do envio.',

  // Kept in the tables, never looked up
  'Choose a game to start ping testing': 'Escolhe um jogo para iniciar o teste de ping',
  'Current direct connection average: <strong>{{direct}} ms</strong> → With Orvanta VPN: <strong>{{vpn}} ms</strong> (approximately <strong>{{improvement}}%</strong> improvement)':
    'Média atual da ligação direta: <strong>{{direct}} ms</strong> → Com a Orvanta VPN: <strong>{{vpn}} ms</strong> (melhoria de aproximadamente <strong>{{improvement}}%</strong>)',
  English: 'English',
  'Tarn Well': 'Tarnwell',
  'If this issue persists, please report it to Orvanta Forums ({{url}}).':
    'Se o problema persistir, comunica-o nos fóruns da Orvanta ({{url}}).',
  'Some paths have abnormally high expected RTT (over 1000ms). The network may be unstable or there may be temporary server issues. Please try again later or report the issue to Orvanta Forums ({{url}}) if it persists.':
    'Algumas rotas têm um RTT previsto anormalmente alto (mais de 1000 ms). A rede pode estar instável ou pode haver problemas temporários nos servidores. Tenta novamente mais tarde ou, se o problema persistir, comunica-o nos fóruns da Orvanta ({{url}}).',
  'With Orvanta VPN, you can experience faster and more stable connections. Try Orvanta ({{url}}) now!':
    'Com a Orvanta VPN, tens ligações mais rápidas e estáveis. Experimenta a Orvanta ({{url}}) já!',
  ms: 'ms',
  한국어: '한국어',
  '🚀 Get a better gaming experience with Orvanta VPN!': '🚀 Melhora a tua experiência de jogo com a Orvanta VPN!',
  'Check your ping.': 'Verifica o teu ping.',
  'Before you play.': 'Antes de jogar.',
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

export default ptPT;
