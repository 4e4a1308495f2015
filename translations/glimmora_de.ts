<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Der Datenordner wurde nicht gefunden: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Der Datenordner „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Der Datenordner „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Der Einstellungsordner wurde nicht gefunden: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>„%1“ konnte nicht geladen werden: Die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>„%1“ konnte nicht geladen werden: Beide Spieler haben dieselbe Farbe.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Das Eröffnungsbuch „%1“ ist beschädigt: %2; der Computer spielt ohne es weiter.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Das Eröffnungsbuch „%1“ kann nicht gelesen werden: %2; der Computer spielt ohne es weiter.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Vier in einer Reihe, dreidimensional, auf einem Würfel aus 4 × 4 × 4 Feldern.

Lizenz: GPL-3.0-or-later. Glimmora ist freie Software: Du darfst es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und verändern. Es kommt ohne jede Gewährleistung.

Gespeicherte Spiele: Speichern schreibt options.txt und abc.txt in den Ordner, in dem das Spiel läuft, %1, und Laden liest sie von dort.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>Über Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>Einstellungen: Farbmuster, Schalter der Hilfe</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>Ebene 0 des Würfels</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>Ebene 1 des Würfels</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>Ebene 2 des Würfels</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>Ebene 3 des Würfels</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>Statuszeile: wer am Zug ist, das Ergebnis</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>das Bild neben dem Spiel</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>Seitenleiste: Namen und Farbmuster</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>das Programm beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>Spieler 1, Name</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Name von Spieler 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>Spieler 2, Name</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Name von Spieler 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>die Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>die Einstellungen schließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>Spieler 1, nächste Farbe</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Nächste Farbe für Spieler 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>Spieler 1, vorige Farbe</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Vorige Farbe für Spieler 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>Spieler 2, nächste Farbe</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Nächste Farbe für Spieler 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>Spieler 2, vorige Farbe</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Vorige Farbe für Spieler 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>das Spiel speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>das gespeicherte Spiel laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>Tipps: die Felder markieren, die eine Reihe vollenden</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>Computerhilfe aus</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Computerhilfe: aus</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>Computerhilfe an</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Computerhilfe: an</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Zwei Spieler</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>Der Computer spielt als Spieler &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>Der Computer spielt als Spieler &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>&amp;Linien durch ein Feld zeigen</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;Über Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Der Würfel</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>Ebene %1, Reihe %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 hat gewonnen.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Remis </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Die Computerhilfe ist </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>Der Würfel hat 64 Felder in vier Ebenen zu 4 × 4. Das Fenster zeigt die Ebenen nebeneinander, die erste links; übereinandergelegt ergeben sie den Würfel im Bild.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Die Spieler ziehen abwechselnd: Ein Klick auf ein leeres Feld einer beliebigen Ebene setzt deinen Stein dorthin.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Wer zuerst vier Steine in einer geraden Linie hat, gewinnt: in einer Reihe, einer Spalte oder einer Diagonale einer Ebene oder durch alle vier Ebenen, senkrecht nach unten oder schräg wie die rote Linie.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Ein voller Würfel ohne eine solche Linie ist ein Remis. Tipp markiert jedes leere Feld, das eine Dreierreihe vollendet; Rückgängig nimmt Züge zurück.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Um den Linien durch die Ebenen zu folgen, wähle Ansicht → Linien durch ein Feld zeigen: Jede Linie durch das Feld unter dem Mauszeiger wird auf allen vier Ebenen umrandet.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Ohne Maus: Die Pfeiltasten bewegen einen Cursor innerhalb einer Ebene, Bild auf und Bild ab oder 1 bis 4 wechseln die Ebene, und Leertaste oder Eingabetaste setzt deinen Stein dorthin.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>hielt den Gewinn</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>verschenkte den Gewinn</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>fand den Gewinn</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>kein Gewinn davor oder danach</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analyse läuft…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Spieler %1 gewinnt in höchstens %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>kein erzwungener Gewinn im Rahmen der Rechenzeit</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Bester Zug: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Die Züge des Spiels</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, vorgeschlagen</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Spiel → Zug vorschlagen (Umschalt+H) umrahmt den Zug des Computers für den Spieler am Zug, bis zum nächsten Klick. Spiel → Analysieren öffnet neben dem Brett einen Bereich: wer aus der Stellung einen Gewinn erzwingen kann und den besten Zug, auf dem Brett umrahmt, und jeden Zug des Spiels mit dem, was er für den Gewinn seines Spielers getan hat: hielt den Gewinn, verschenkte den Gewinn, fand den Gewinn, oder unbekannt, wo der Computer es nicht rechtzeitig beweisen konnte. Wähle einen Zug in der Liste, um seine Stellung zu sehen; der Computer wartet dort, bis du auf das Brett klickst oder Weiter wählst.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Zug &amp;vorschlagen</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analysieren</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Das Spiel speichern unter</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Spielaufzeichnungen</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Ein Spiel öffnen</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Die Spielaufzeichnung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Die Spielaufzeichnung konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Spiel → Speichern unter… bewahrt das ganze Spiel mit den Namen, den Spielern und jedem Zug in einer eigenen Datei auf; Spiel → Öffnen… nimmt es dort wieder auf, wo es aufgehört hat, mit Rückgängig und Wiederholen durch seine Züge. Zuletzt geöffnet listet die letzten fünf.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Dieses Spiel verwerfen?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Dieses Spiel vor dem Beenden speichern? Speichern ersetzt das gespeicherte Spiel.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Spiel → Neues Spiel fängt von vorn an, auch mitten im Spiel: Es fragt, bevor es ein Spiel mit Steinen auf dem Brett verwirft. Beenden fragt, ob ein noch nicht gespeichertes Spiel gespeichert werden soll: Speichern bewahrt ein Spiel auf, anstelle des zuvor gespeicherten. Eure Namen und die Computerhilfe werden fürs nächste Mal gemerkt.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, letzter Zug</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Ansicht → Letzten Zug markieren markiert den zuletzt gesetzten Stein: automatisch in Spielen gegen den Computer, immer oder nie. Spiel → Ergebnisse zählt die Siege, Niederlagen und Remis jedes Spielerpaars und jedes Spielers gegen jede Stärke des Computers.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>Er&amp;gebnisse</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>der Computer auf %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n Sieg</numerusform>
            <numerusform>%n Siege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n Niederlage</numerusform>
            <numerusform>%n Niederlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n Remis</numerusform>
            <numerusform>%n Remis</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Die Ergebnisse zurücksetzen? Alle Ergebnisse gehen verloren.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Noch kein Spiel wurde gezählt.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Die Spiele jedes Spielers gegen den daneben, für den Spieler gezählt; die neuesten zuerst.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Die Ergebnisse stehen in „%1“.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>Letzten Zug &amp;markieren</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>&amp;Remis anbieten</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 gab auf.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Warte auf %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 lehnt ab.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Remis vereinbart.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Verbindung verloren.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Über das &amp;Netzwerk spielen…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>Netzwerkspiel &amp;beenden</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Dieses Spiel aufgeben?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Aufgeben</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Beitrittscode: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Spiel mit mir Glimmora über das Netzwerk: Wähle Spieler → Über das Netzwerk spielen… und fülle „Einem Spiel beitreten“ aus.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Du spielst als Erster, ich als Zweiter.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Du spielst als Zweiter, ich als Erster.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Oder im Terminal: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Über das Netzwerk spielen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Ein Spiel anbieten</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port für das Spiel</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Ich spiele als &amp;Erster</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Ich spiele als &amp;Zweiter</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>Spiel &amp;anbieten</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>Einladung &amp;kopieren</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbrec&amp;hen</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Einem Spiel beitreten</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Adresse des Gastgebers</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Port des Gastgebers</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Beitritts&amp;code:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Beitrittscode</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Warte auf den anderen Spieler…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Verbinde mit dem Gastgeber…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Sag dem anderen Spieler:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Er spielt als Erster, du als Zweiter.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Er spielt als Zweiter, du als Erster.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>„%1“ ist kein Port: Ein Port ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Gib die Adresse des Gastgebers ein.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Gib den Beitrittscode ein, den dir der Gastgeber gegeben hat.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>eine leere Nachricht</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>eine Nachricht über der Grenze von 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>eine Nachricht unbekannter Art</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>eine Nachricht der falschen Länge</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>einen Gruß von einem anderen Programm</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>einen Gruß in einer anderen Version des Protokolls</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>einen Namen, der kein Name ist</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>eine Farbe, die es nicht gibt</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>einen Spieler, den es nicht gibt</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>ein Feld, das es nicht gibt</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>eine Anfrage unbekannter Art</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>eine Antwort, die weder Ja noch Nein ist</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>einen Abschied aus unbekanntem Grund</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>eine Nachricht in falscher Reihenfolge</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>einen Zug außer der Reihe</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>einen Zug auf ein belegtes Feld</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>eine Startstellung, die kein Spiel erreicht</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>eine Antwort auf keine Frage</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>eine zweite Anfrage, bevor die erste beantwortet war</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>eine Bitte, einen Zug zurückzunehmen, ohne dass es einen gibt</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>eine Nachricht, die nicht erlaubt ist</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Der andere Spieler hat das Spiel verlassen.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>Der Gastgeber spielt schon mit jemand anderem: Das Spiel ist voll.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Das Glimmora des anderen Spielers spricht eine andere Version des Netzwerkprotokolls: Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Das Glimmora des anderen Spielers hat die Verbindung beendet: Diese Seite hat eine Nachricht geschickt, die es nicht erlaubt.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>Der andere Spieler hat die Verbindung beendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>„%1“ ist kein Beitrittscode: Ein Beitrittscode hat 16 Buchstaben und Ziffern, etwa ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>Die Verbindung zum anderen Spieler ist abgebrochen: %1 Das Spiel bleibt auf dem Brett.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>Die andere Seite hat nicht rechtzeitig gegrüßt.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Das Glimmora des anderen Spielers spricht eine andere Version des Netzwerkprotokolls (dieses spricht Version %1): Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>Der Gastgeber bietet ein Spiel aus einer Stellung an, mit der dieses Glimmora nicht beginnen kann.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Vom anderen Spieler kam zu lange nichts mehr.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>Die andere Seite hat %1 geschickt; die Verbindung ist beendet, und das Brett bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 bittet um ein neues Spiel.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 bietet ein Remis an.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 möchte den letzten Zug zurücknehmen.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>einen Zug oder eine Aufgabe nach dem Ende des Spiels</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora konnte dem Spiel nicht beitreten: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>Der andere Spieler hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Die verschlüsselte Verbindung kam nicht zustande: Der Beitrittscode ist nicht der des Gastgebers, oder die andere Seite ist kein Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>Die Verbindung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>Das TLS-Backend dieses Systems (%1) kann die verschlüsselte Verbindung mit einem vorab geteilten Schlüssel, die ein Spiel über das Netzwerk braucht, nicht herstellen; installiere OpenSSL (libssl3) und das OpenSSL-Backend von Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>Der Gastgeber hat die verschlüsselte Verbindung nicht rechtzeitig hergestellt.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Der Gastgeber hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>Der Gastgeber hört nicht mehr zu, nachdem sich zu viele mit einem falschen Beitrittscode gemeldet haben.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora kann für den anderen Spieler nicht auf Port %1 lauschen: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>„%1“ enthält keine Ergebnisse: Die erste Zeile ist nicht „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>„%1“ enthält Ergebnisse einer neueren Version des Spiels (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>„%1“, Zeile %2: Das ist kein Ergebnis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>„%1“, Zeile %2: Die Ergebnisse derselben Spieler ein zweites Mal.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Die Ergebnisse gelten nur bis zum Ende des Programms.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Die Datei bleibt, wie sie ist, und die Ergebnisse gelten nur bis zum Ende des Programms; Zurücksetzen ersetzt sie.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Die Einstellungen beginnen mit ihren Vorgaben und gelten nur für diesen Lauf.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>größer als 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Einstellungsdatei „%1“: %2. Sie wird in diesem Lauf nicht verwendet: Die Einstellungen beginnen mit ihren Vorgaben, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Die Einstellungen bräuchten mehr als 64 KiB.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Der Ordner konnte nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Einstellungsordner „%1“: %2 Die Auswahl gilt nur für diesen Lauf.</translation>
    </message>
</context>
</TS>
