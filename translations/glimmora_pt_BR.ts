<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Não foi possível carregar “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Pasta de dados não encontrada: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Não foi possível abrir a pasta de dados “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Não foi possível criar a pasta de dados “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Pasta de configuração não encontrada: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Não foi possível carregar “%1”: o arquivo está cortado.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Não foi possível carregar “%1”: os dois jogadores têm a mesma cor.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Não é possível abrir o arquivo “%1”.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>ocupada</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>dica</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>O livro de aberturas “%1” está danificado: %2; o computador continua jogando sem ele.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Não foi possível ler o livro de aberturas “%1”: %2; o computador continua jogando sem ele.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Quatro em linha em três dimensões, num cubo de 4 × 4 × 4 casas.

Licença: GPL-3.0-or-later. Glimmora é software livre: você pode compartilhá-lo e modificá-lo nos termos da Licença Pública Geral GNU, versão 3 ou qualquer versão posterior. Ele vem sem nenhuma garantia.

Jogos salvos: Salvar grava options.txt e abc.txt na pasta em que o jogo roda, %1, e Carregar os lê de lá.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>Sobre o Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>painel de configurações: cores, chave da ajuda</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>banner do título</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>camada 0 do cubo</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>camada 1 do cubo</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>camada 2 do cubo</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>camada 3 do cubo</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>linha de status: de quem é a vez, o resultado</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>a imagem ao lado do jogo</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>painel lateral: nomes e cores</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>fechar o programa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>jogador 1, nome</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Nome do jogador 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>jogador 2, nome</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Nome do jogador 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>abrir as configurações</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>fechar as configurações</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>jogador 1, próxima cor</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Próxima cor do jogador 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sobe</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>jogador 1, cor anterior</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Cor anterior do jogador 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desce</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>jogador 2, próxima cor</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Próxima cor do jogador 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>jogador 2, cor anterior</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Cor anterior do jogador 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>salvar o jogo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>carregar o jogo salvo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>dicas: marcar as casas que completam uma linha</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>ajuda do computador desligada</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Ajuda do computador: desligada</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>não</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>ajuda do computador ligada</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Ajuda do computador: ligada</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Con&amp;figurações</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;air</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dois jogadores</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>O computador é o jogador &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>O computador é o jogador &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Mostrar as &amp;linhas que passam por uma casa</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;Sobre o Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Jo&amp;gadores</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>O cubo</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>camada %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>camada %1, linha %2, coluna %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jogador %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfeito</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 venceu.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>Vez de %1.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Empate </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Ajuda do computador: </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>O cubo tem 64 casas em quatro camadas de 4 × 4. A janela mostra as camadas lado a lado, a primeira à esquerda; empilhadas, elas formam o cubo da imagem.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Os jogadores se revezam: um clique numa casa vazia de qualquer camada coloca sua peça ali.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Vence quem primeiro tiver quatro peças em linha reta: numa linha, numa coluna ou numa diagonal de uma camada, ou atravessando as quatro camadas, reto para baixo ou inclinado como a linha vermelha.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Um cubo cheio sem uma linha assim é empate. Dica marca cada casa vazia que completa uma linha de três; Desfazer volta jogadas.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Para acompanhar as linhas através das camadas, escolha Exibir → Mostrar as linhas que passam por uma casa: cada linha que passa pela casa sob o ponteiro fica contornada nas quatro camadas.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Sem mouse: as setas movem um cursor dentro de uma camada, Page Up e Page Down ou 1 a 4 mudam de camada, e Espaço ou Enter colocam sua peça ali.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>manteve a vitória</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>deixou a vitória escapar</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>achou a vitória</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>sem vitória antes nem depois</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>O jogo acabou.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analisando…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>O jogador %1 vence em no máximo %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>nenhuma vitória forçada encontrada no tempo disponível</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Melhor jogada: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>As jogadas do jogo</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, sugerida</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Jogo → Sugerir uma jogada (Shift+H) destaca a jogada do computador para o jogador da vez, até o próximo clique. Jogo → Analisar abre um painel ao lado do tabuleiro: quem pode forçar a vitória a partir da posição e a melhor jogada, destacada no tabuleiro, e cada jogada do jogo com o que ela fez com a vitória do seu jogador: manteve a vitória, deixou a vitória escapar, achou a vitória, ou desconhecido onde o computador não conseguiu provar a tempo. Escolha uma jogada na lista para ver a posição; o computador espera ali até você clicar no tabuleiro ou escolher Retomar.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Su&amp;gerir uma jogada</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>A&amp;nalisar</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Salvar o jogo como</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Jogos gravados</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Abrir um jogo</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Não foi possível salvar o jogo gravado %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Não foi possível abrir o jogo gravado %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Jogo → Salvar como… guarda o jogo inteiro, com os nomes, os jogadores e cada jogada, num arquivo só dele; Jogo → Abrir… retoma o jogo de onde parou, com Desfazer e Refazer pelas suas jogadas. Abrir recentes lista os cinco últimos.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Abrir &amp;recentes</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Abandonar este jogo?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Salvar este jogo antes de sair? Salvar substitui o jogo salvo.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Jogo → Novo jogo recomeça, mesmo no meio de um jogo: pergunta antes de abandonar um jogo com peças no tabuleiro. Sair pergunta se deve salvar um jogo que ainda não foi salvo: Salvar guarda um só jogo, no lugar do que foi salvo antes. Os nomes de vocês e a ajuda do computador ficam guardados para a próxima vez.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, última jogada</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Exibir → Marcar a última jogada marca a última peça colocada: automaticamente nos jogos contra o computador, sempre ou nunca. Jogo → Placar conta as vitórias, derrotas e empates de cada dupla de jogadores, e de cada jogador contra cada nível do computador.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>P&amp;lacar</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>o computador no nível %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n vitória</numerusform>
            <numerusform>%n vitórias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n derrota</numerusform>
            <numerusform>%n derrotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n empate</numerusform>
            <numerusform>%n empates</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contra</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Zerar o placar? Todos os resultados serão esquecidos.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Nenhum jogo foi contado ainda.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Os jogos de cada jogador contra o do lado, contados para o jogador; os mais recentes primeiro.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>O placar fica guardado em “%1”.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Sempre</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>&amp;Marcar a última jogada</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Oferecer &amp;empate</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Desistir</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 desistiu.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Aguardando %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 recusou.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Empate combinado.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Conexão perdida.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Jogar pela &amp;rede…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Parar de jogar pela rede</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Desistir deste jogo?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Desistir</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Endereço: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Código de entrada: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Entre no meu jogo de Glimmora: escolha Jogadores → Jogar pela rede… e preencha Entrar em um jogo.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Você joga primeiro, eu em segundo.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Você joga em segundo, eu primeiro.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Ou de um terminal: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Jogar pela rede</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Hospedar um jogo</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Porta para hospedar</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Eu jogo p&amp;rimeiro</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Eu jogo em &amp;segundo</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hospedar</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Copiar convite</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Entrar em um jogo</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Endereço do anfitrião</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Porta do anfitrião</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Có&amp;digo de entrada:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código de entrada</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>En&amp;trar</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Esperando o outro jogador…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Conectando ao anfitrião…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Diga ao outro jogador:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Ele joga primeiro, você em segundo.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Ele joga em segundo, você primeiro.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>“%1” não é uma porta: uma porta é um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Digite o endereço do anfitrião.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Digite o código de entrada que o anfitrião lhe deu.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>uma mensagem vazia</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>uma mensagem acima do limite de 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>uma mensagem de tipo desconhecido</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>uma mensagem com o tamanho errado</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>uma saudação de outro programa</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>uma saudação em outra versão do protocolo</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>um nome que não é um nome</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>uma cor que não existe</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>um jogador que não existe</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>uma casa que não existe</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>um pedido de tipo desconhecido</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>uma resposta que não é nem sim nem não</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>uma despedida por um motivo desconhecido</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>uma mensagem fora de ordem</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>uma jogada fora da vez</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>uma jogada numa casa ocupada</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>uma posição inicial que nenhum jogo alcança</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>uma resposta a nenhuma pergunta</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>um segundo pedido antes da resposta ao primeiro</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>um pedido para desfazer sem jogada para desfazer</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>uma mensagem não permitida</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>O outro jogador saiu do jogo.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>O anfitrião já está jogando com outra pessoa: o jogo está completo.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>O Glimmora do outro jogador fala outra versão do protocolo de rede: os dois jogadores precisam da mesma versão.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>O Glimmora do outro jogador encerrou a conexão: este lado enviou uma mensagem que ele não permite.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>O outro jogador encerrou a conexão.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>“%1” não é um código de entrada: um código de entrada tem 16 letras e algarismos, como ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>A conexão com o outro jogador caiu: %1 O jogo continua no tabuleiro.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>O outro lado não cumprimentou a tempo.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>O Glimmora do outro jogador fala outra versão do protocolo de rede (este fala a versão %1): os dois jogadores precisam da mesma versão.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>O anfitrião oferece um jogo a partir de uma posição com a qual este Glimmora não consegue começar.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>O outro jogador não dá sinal há tempo demais.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>O outro lado enviou %1; a conexão foi encerrada e o tabuleiro não mudou.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 pede um novo jogo.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 oferece empate.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 pede para desfazer a última jogada.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>uma jogada ou desistência depois do fim do jogo</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>O Glimmora não conseguiu entrar no jogo: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>O outro jogador fechou a conexão.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Não foi possível fazer a conexão criptografada: o código de entrada não é o do anfitrião, ou o outro lado não é um jogo de Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>A conexão falhou: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>O módulo TLS deste sistema (%1) não consegue fazer a conexão criptografada com uma chave pré-compartilhada, que um jogo pela rede precisa; instale o OpenSSL (libssl3) e o módulo OpenSSL do Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>O anfitrião não completou a conexão criptografada a tempo.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>O anfitrião não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>O anfitrião parou de escutar depois de tentativas demais com um código de entrada errado.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>O Glimmora não consegue escutar na porta %1 para o outro jogador: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>“%1” não tem placar: a primeira linha não é “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>“%1” tem o placar de uma versão mais nova do jogo (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>“%1”, linha %2: isto não é um resultado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>“%1”, linha %2: os resultados dos mesmos jogadores uma segunda vez.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 O placar vale até o programa terminar.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 O arquivo fica como está, e o placar vale até o programa terminar; Zerar o substitui.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 As configurações começam com os valores padrão e valem só nesta sessão.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>maior que 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Arquivo de configurações “%1”: %2. Ele não é usado nesta sessão: as configurações começam com os valores padrão, e o arquivo fica como está.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>As configurações ocupariam mais de 64 KiB.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Não foi possível criar a pasta: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Pasta de configurações “%1”: %2 A escolha vale só nesta sessão.</translation>
    </message>
</context>
</TS>
