<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Impossibile caricare «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Cartella dei dati non trovata: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire la cartella dei dati «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Impossibile creare la cartella dei dati «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Cartella della configurazione non trovata: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Impossibile caricare «%1»: il file è troncato.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Impossibile caricare «%1»: i due giocatori hanno lo stesso colore.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossibile aprire il file «%1».</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>occupata</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>suggerimento</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gioc. 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gioc. 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Il libro delle aperture «%1» è danneggiato: %2; il computer continua a giocare senza.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Il libro delle aperture «%1» non si può leggere: %2; il computer continua a giocare senza.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Quattro in fila in tre dimensioni, su un cubo di 4 × 4 × 4 caselle.

Licenza: GPL-3.0-or-later. Glimmora è software libero: puoi condividerlo e modificarlo secondo i termini della GNU General Public License, versione 3 o qualsiasi versione successiva. Non ha alcuna garanzia.

Partite salvate: Salva scrive options.txt e abc.txt nella cartella in cui gira il gioco, %1, e Carica li legge da lì.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>Informazioni su Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Li&amp;ngua</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>pannello delle impostazioni: colori, interruttore dell’aiuto</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>immagine del titolo</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>strato 0 del cubo</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>strato 1 del cubo</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>strato 2 del cubo</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>strato 3 del cubo</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>riga di stato: a chi tocca, il risultato</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>l’immagine accanto al gioco</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>pannello laterale: nomi e colori</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>chiudere il programma</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>giocatore 1, nome</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Nome del giocatore 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>giocatore 2, nome</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Nome del giocatore 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>aprire le impostazioni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>chiudere le impostazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>giocatore 1, colore successivo</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Colore successivo del giocatore 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>giocatore 1, colore precedente</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Colore precedente del giocatore 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>giocatore 2, colore successivo</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Colore successivo del giocatore 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>giocatore 2, colore precedente</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Colore precedente del giocatore 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>salvare la partita</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>caricare la partita salvata</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>suggerimenti: segnare le caselle che completano una linea</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>aiuto del computer spento</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Aiuto del computer: spento</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>aiuto del computer acceso</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Aiuto del computer: acceso</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Due giocatori</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>Il computer è il giocatore &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>Il computer è il giocatore &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Mostra le &amp;linee che passano per una casella</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;Informazioni su Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Giocatori</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Il cubo</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>strato %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>strato %1, riga %2, colonna %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>giocatore %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfetto</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 ha vinto.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Pareggio </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Aiuto del computer: </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>Il cubo ha 64 caselle in quattro strati di 4 × 4. La finestra mostra gli strati uno accanto all’altro, il primo a sinistra; impilati, formano il cubo dell’immagine.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>I giocatori muovono a turno: un clic su una casella vuota di qualsiasi strato ci mette la tua pedina.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Vince chi per primo ha quattro pedine in linea retta: lungo una riga, una colonna o una diagonale di uno strato, oppure attraverso tutti e quattro gli strati, dritto in giù o in obliquo come la linea rossa.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Un cubo pieno senza una linea così è un pareggio. Suggerimento segna ogni casella vuota che completa una linea di tre; Annulla ritira le mosse.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Per seguire le linee attraverso gli strati, scegli Visualizza → Mostra le linee che passano per una casella: ogni linea che passa per la casella sotto il puntatore viene contornata su tutti e quattro gli strati.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Senza mouse: i tasti freccia muovono un cursore dentro uno strato, Pagina su e Pagina giù o da 1 a 4 passano a un altro strato, e Spazio o Invio ci mettono la tua pedina.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>ha mantenuto la vittoria</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>si è lasciato sfuggire la vittoria</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>ha trovato la vittoria</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>nessuna vittoria né prima né dopo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partita è finita.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Il giocatore %1 vince in al massimo %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>nessuna vittoria forzata trovata nel tempo a disposizione</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Mossa migliore: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Le mosse della partita</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, suggerita</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Partita → Suggerisci una mossa (Maiusc+H) incornicia la mossa del computer per il giocatore di turno, fino al clic successivo. Partita → Analizza apre un riquadro accanto alla scacchiera: chi può forzare la vittoria dalla posizione e la mossa migliore, incorniciata sulla scacchiera, e ogni mossa della partita con ciò che ha fatto alla vittoria del suo giocatore: ha mantenuto la vittoria, si è lasciato sfuggire la vittoria, ha trovato la vittoria, o sconosciuto dove il computer non è riuscito a dimostrarlo in tempo. Scegli una mossa nell’elenco per vederne la posizione; il computer aspetta lì finché non fai clic sulla scacchiera o scegli Riprendi.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Sugg&amp;erisci una mossa</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>A&amp;nalizza</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Salva la partita come</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Partite registrate</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Apri una partita</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Impossibile salvare la partita registrata %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Impossibile aprire la partita registrata %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Partita → Salva come… conserva l’intera partita, con i nomi, i giocatori e ogni mossa, in un file tutto suo; Partita → Apri… la riprende da dove si era fermata, con Annulla e Ripeti lungo le sue mosse. Apri recenti elenca le ultime cinque.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Salva c&amp;ome…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Apr&amp;i…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Abbandonare questa partita?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Salvare questa partita prima di uscire? Il salvataggio sostituisce la partita salvata.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Partita → Nuova partita ricomincia, anche a partita in corso: chiede prima di abbandonare una partita con pedine sulla scacchiera. Esci chiede se salvare una partita non ancora salvata: Salva conserva una sola partita, al posto di quella salvata prima. I vostri nomi e l’aiuto del computer vengono ricordati per la prossima volta.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, ultima mossa</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Visualizza → Segna l’ultima mossa segna l’ultima pedina messa: automaticamente nelle partite contro il computer, sempre o mai. Partita → Punteggi conta le vittorie, le sconfitte e i pareggi di ogni coppia di giocatori, e di ogni giocatore contro ogni livello del computer.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>Pun&amp;teggi</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>il computer a livello %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n vittoria</numerusform>
            <numerusform>%n vittorie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n sconfitta</numerusform>
            <numerusform>%n sconfitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n pareggio</numerusform>
            <numerusform>%n pareggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contro</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Azzerare i punteggi? Tutti i punteggi vanno persi.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Nessuna partita è stata ancora contata.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Le partite di ogni giocatore contro quello accanto, contate per il giocatore; le più recenti per prime.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>I punteggi sono conservati in «%1».</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatico</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Sempre</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Mai</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>Segna l’&amp;ultima mossa</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Offri la &amp;patta</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>Abbando&amp;na</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 abbandona.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>In attesa di %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 ha rifiutato.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Patta concordata.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Connessione persa.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Gioca in &amp;rete…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Smetti di giocare in rete</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Abbandonare e perdere questa partita?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Abbandona</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Codice di accesso: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Unisciti alla mia partita di Glimmora: scegli Giocatori → Gioca in rete… e compila Unisciti a una partita.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Tu giochi per primo, io per secondo.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Tu giochi per secondo, io per primo.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Oppure da un terminale: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Gioca in rete</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Ospita una partita</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Porta su cui ospitare</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Gioco per p&amp;rimo</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Gioco per &amp;secondo</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Ospita</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Copia l’invito</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unisciti a una partita</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Indirizzo dell’host</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Por&amp;ta:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Porta dell’host</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Co&amp;dice di accesso:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entra</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>In attesa dell’altro giocatore…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Connessione all’host…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Comunica all’altro giocatore:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Lui gioca per primo, tu per secondo.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Lui gioca per secondo, tu per primo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>«%1» non è una porta: una porta è un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Scrivi l’indirizzo dell’host.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Scrivi il codice di accesso che ti ha dato l’host.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>un messaggio vuoto</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>un messaggio oltre il limite di 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>un messaggio di tipo sconosciuto</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>un messaggio della lunghezza sbagliata</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>un saluto da un altro programma</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>un saluto in un’altra versione del protocollo</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>un nome che non è un nome</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>un colore che non esiste</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>un giocatore che non esiste</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>una casella che non esiste</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>una richiesta di tipo sconosciuto</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>una risposta che non è né sì né no</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>un congedo per un motivo sconosciuto</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>un messaggio fuori ordine</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>una mossa fuori turno</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>una mossa su una casella occupata</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>una posizione iniziale che nessuna partita raggiunge</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>una risposta a nessuna domanda</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>una seconda richiesta prima della risposta alla prima</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>una richiesta di annullare senza mosse da annullare</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>un messaggio non consentito</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>L’altro giocatore ha lasciato la partita.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>L’host sta già giocando con qualcun altro: la partita è al completo.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Il Glimmora dell’altro giocatore parla un’altra versione del protocollo di rete: i due giocatori hanno bisogno della stessa versione.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Il Glimmora dell’altro giocatore ha chiuso la connessione: questo lato ha inviato un messaggio che non consente.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>L’altro giocatore ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>«%1» non è un codice di accesso: un codice di accesso ha 16 lettere e cifre, come ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>La connessione con l’altro giocatore si è persa: %1 La partita resta sulla scacchiera.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>L’altro lato non ha salutato in tempo.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Il Glimmora dell’altro giocatore parla un’altra versione del protocollo di rete (questo parla la versione %1): i due giocatori hanno bisogno della stessa versione.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>L’host propone una partita da una posizione da cui questo Glimmora non può iniziare.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Dall’altro giocatore non arriva niente da troppo tempo.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>L’altro lato ha inviato %1; la connessione è chiusa e la scacchiera resta invariata.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 chiede una nuova partita.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 offre la patta.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 chiede di annullare la sua ultima mossa.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>una mossa o un abbandono dopo la fine della partita</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora non ha potuto unirsi alla partita: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>L’altro giocatore ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Impossibile stabilire la connessione cifrata: il codice di accesso non è quello dell’host, oppure l’altro lato non è una partita di Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>La connessione non è riuscita: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>Il modulo TLS di questo sistema (%1) non sa stabilire la connessione cifrata con una chiave precondivisa che serve a una partita in rete; installa OpenSSL (libssl3) e il modulo OpenSSL di Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>L’host non ha completato in tempo la connessione cifrata.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>L’host non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>L’host ha smesso di ascoltare dopo troppi tentativi con un codice di accesso sbagliato.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora non può mettersi in ascolto sulla porta %1 per l’altro giocatore: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>«%1» non contiene punteggi: la sua prima riga non è «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>«%1» contiene punteggi di una versione più recente del gioco (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>«%1», riga %2: questo non è un punteggio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>«%1», riga %2: i punteggi degli stessi giocatori una seconda volta.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 I punteggi valgono fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Il file resta com’è e i punteggi valgono fino alla chiusura del programma; Azzera lo sostituisce.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Le impostazioni ripartono dai valori predefiniti e valgono solo per questa sessione.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>più grande di 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>File delle impostazioni «%1»: %2. Non viene usato in questa sessione: le impostazioni ripartono dai valori predefiniti e il file resta com’è.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Le impostazioni occuperebbero più di 64 KiB.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Impossibile creare la cartella: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Cartella delle impostazioni «%1»: %2 La scelta vale solo per questa sessione.</translation>
    </message>
</context>
</TS>
