<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Nie udało się wczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Nie udało się zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Nie znaleziono folderu danych: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Nie udało się otworzyć folderu danych „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Nie udało się utworzyć folderu danych „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Nie znaleziono folderu konfiguracji: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Nie udało się wczytać „%1”: plik jest ucięty.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Nie udało się wczytać „%1”: obaj gracze mają ten sam kolor.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 nie jest poprawną liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Nie można otworzyć pliku „%1”.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>zajęte</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>podpowiedź</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Księga otwarć „%1” jest uszkodzona: %2; komputer gra dalej bez niej.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Nie można odczytać księgi otwarć „%1”: %2; komputer gra dalej bez niej.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Cztery w rzędzie w trzech wymiarach, na sześcianie z 4 × 4 × 4 pól.

Licencja: GPL-3.0-or-later. Glimmora to wolne oprogramowanie: możesz je rozpowszechniać i zmieniać na warunkach Powszechnej Licencji Publicznej GNU, w wersji 3 lub dowolnej późniejszej. Nie ma żadnej gwarancji.

Zapisane gry: Zapisz zapisuje options.txt i abc.txt w folderze, w którym działa gra, %1, a Wczytaj odczytuje je stamtąd.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>O programie Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>panel ustawień: kolory, przełącznik pomocy</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>baner tytułowy</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>warstwa 0 sześcianu</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>warstwa 1 sześcianu</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>warstwa 2 sześcianu</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>warstwa 3 sześcianu</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>wiersz stanu: czyj jest ruch, wynik</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>obrazek obok gry</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>panel boczny: imiona i kolory</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>zamknij program</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>gracz 1, imię</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Imię gracza 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>gracz 2, imię</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Imię gracza 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>otwórz ustawienia</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>zamknij ustawienia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>gracz 1, następny kolor</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Następny kolor gracza 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Wyżej</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>gracz 1, poprzedni kolor</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Poprzedni kolor gracza 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Niżej</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>gracz 2, następny kolor</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Następny kolor gracza 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>gracz 2, poprzedni kolor</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Poprzedni kolor gracza 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>zapisz grę</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>wczytaj zapisaną grę</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>podpowiedzi: zaznacz pola, które domykają linię</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>pomoc komputera wyłączona</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Pomoc komputera: wyłączona</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>pomoc komputera włączona</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Pomoc komputera: włączona</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Wczytaj</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dwóch graczy</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>Komputer jest graczem &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>Komputer jest graczem &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Pokaż &amp;linie przechodzące przez pole</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;O programie Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>G&amp;racze</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>warstwa %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>warstwa %1, rząd %2, kolumna %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>gracz %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silny</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Doskonały</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Ustawienia gry</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>Zwycięża %1.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>Teraz gra %1.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Remis </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Pomoc komputera: </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>Sześcian ma 64 pola w czterech warstwach 4 × 4. Okno pokazuje warstwy obok siebie, pierwszą po lewej; ułożone jedna na drugiej tworzą sześcian z obrazka.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Gracze wykonują ruchy na zmianę: kliknięcie pustego pola dowolnej warstwy stawia tam twój pionek.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Wygrywa ten, kto pierwszy ułoży cztery pionki w linii prostej: w rzędzie, kolumnie lub na przekątnej jednej warstwy albo przez wszystkie cztery warstwy, prosto w dół lub na ukos jak czerwona linia.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Pełny sześcian bez takiej linii to remis. Podpowiedź zaznacza każde puste pole, które domyka linię trzech; Cofnij wycofuje ruchy.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Aby śledzić linie przez warstwy, wybierz Widok → Pokaż linie przechodzące przez pole: każda linia przez pole pod wskaźnikiem zostaje obrysowana na wszystkich czterech warstwach.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Bez myszy: strzałki przesuwają kursor w obrębie warstwy, Page Up i Page Down albo 1–4 przechodzą na inną warstwę, a Spacja lub Enter stawia tam twój pionek.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>utrzymał wygraną</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>wypuścił wygraną</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>znalazł wygraną</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>bez wygranej przed ani po</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Gra się skończyła.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analizowanie…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Gracz %1 wygrywa najpóźniej w %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>nie znaleziono wymuszonej wygranej w dostępnym czasie</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Najlepszy ruch: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Ruchy gry</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, proponowany</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Gra → Zaproponuj ruch (Shift+H) obramowuje ruch komputera dla gracza, który ma ruch, do następnego kliknięcia. Gra → Analizuj otwiera panel obok planszy: kto może wymusić wygraną z tej pozycji i najlepszy ruch, obramowany na planszy, oraz każdy ruch gry z tym, co zrobił z wygraną swojego gracza: utrzymał wygraną, wypuścił wygraną, znalazł wygraną albo nieznane, gdy komputer nie zdążył tego dowieść. Wybierz ruch z listy, aby zobaczyć jego pozycję; komputer czeka tam, aż klikniesz planszę albo wybierzesz Wznów.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Zapro&amp;ponuj ruch</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analizuj</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Zapisz grę jako</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Zapisy gier</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Otwórz grę</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Nie udało się zapisać zapisu gry %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Nie udało się otworzyć zapisu gry %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Gra → Zapisz jako… zachowuje całą grę, z imionami, graczami i każdym ruchem, w osobnym pliku; Gra → Otwórz… podejmuje ją tam, gdzie się zatrzymała, z Cofnij i Ponów przez jej ruchy. Ostatnio otwierane pokazuje pięć ostatnich.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Zapisz j&amp;ako…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Ostatnio otwie&amp;rane</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Porzucić tę grę?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Porzuć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Zapisać tę grę przed wyjściem? Zapis zastępuje zapisaną grę.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Wyjdź bez zapisywania</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Gra → Nowa gra zaczyna od nowa, także w trakcie gry: pyta, zanim porzuci grę z pionkami na planszy. Zakończ pyta, czy zapisać grę, która nie jest jeszcze zapisana: Zapisz przechowuje jedną grę, w miejsce zapisanej wcześniej. Wasze imiona i pomoc komputera zostają zapamiętane na następny raz.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, ostatni ruch</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Widok → Zaznaczaj ostatni ruch zaznacza ostatnio postawiony pionek: automatycznie w grach z komputerem, zawsze albo nigdy. Gra → Wyniki liczy wygrane, przegrane i remisy każdej pary graczy oraz każdego gracza przeciwko każdemu poziomowi komputera.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>Wy&amp;niki</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(bez imienia)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>komputer na poziomie %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n wygrana</numerusform>
            <numerusform>%n wygrane</numerusform>
            <numerusform>%n wygranych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n przegrana</numerusform>
            <numerusform>%n przegrane</numerusform>
            <numerusform>%n przegranych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n remis</numerusform>
            <numerusform>%n remisy</numerusform>
            <numerusform>%n remisów</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Przeciwko</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wyzeruj</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Wyzerować wyniki? Wszystkie wyniki zostaną zapomniane.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Nie policzono jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Gry każdego gracza przeciwko temu obok, liczone dla gracza; najnowsze na początku.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Wyniki są przechowywane w „%1”.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatycznie</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Zawsze</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Nigdy</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>&amp;Zaznaczaj ostatni ruch</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Zaproponuj &amp;remis</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Poddaj się</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 się poddaje.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Czekam na: %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 odmawia.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Remis uzgodniony.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Połączenie zerwane.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Graj przez &amp;sieć…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Zakończ grę przez sieć</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Poddać tę grę?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Poddaj się</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Adres: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Kod dołączenia: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Dołącz do mojej gry w Glimmora: wybierz Gracze → Graj przez sieć… i wypełnij Dołącz do gry.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Grasz pierwszy, ja drugi.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Grasz drugi, ja pierwszy.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Albo z terminala: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Graj przez sieć</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Załóż grę</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port gry</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Gram p&amp;ierwszy</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Gram d&amp;rugi</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>Załóż &amp;grę</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Kopiuj zaproszenie</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nuluj</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Dołącz do gry</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Adres gospodarza</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Port gospodarza</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Kod dołą&amp;czenia:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Kod dołączenia</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Czekam na drugiego gracza…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Łączę z gospodarzem…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Przekaż drugiemu graczowi:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>On gra pierwszy, ty drugi.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>On gra drugi, ty pierwszy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>„%1” to nie port: port to liczba od 1 do 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Wpisz adres gospodarza.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Wpisz kod dołączenia od gospodarza.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>pustą wiadomość</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>wiadomość ponad limit 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>wiadomość nieznanego rodzaju</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>wiadomość o złej długości</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>powitanie od innego programu</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>powitanie w innej wersji protokołu</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>imię, które nie jest imieniem</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>kolor, który nie istnieje</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>gracza, który nie istnieje</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>pole, które nie istnieje</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>prośbę nieznanego rodzaju</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>odpowiedź, która nie jest ani tak, ani nie</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>pożegnanie z nieznanego powodu</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>wiadomość nie w kolejności</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>ruch poza kolejką</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>ruch na zajęte pole</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>pozycję startową, do której nie dochodzi żadna gra</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>odpowiedź na żadne pytanie</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>drugą prośbę, zanim odpowiedziano na pierwszą</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>prośbę o cofnięcie, gdy nie ma ruchu do cofnięcia</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>niedozwoloną wiadomość</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Drugi gracz opuścił grę.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>Gospodarz gra już z kimś innym: gra jest pełna.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Glimmora drugiego gracza używa innej wersji protokołu sieciowego: obaj gracze potrzebują tej samej wersji.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Glimmora drugiego gracza zakończyła połączenie: ta strona wysłała wiadomość, na którą ona nie pozwala.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>Drugi gracz zakończył połączenie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>„%1” to nie kod dołączenia: kod dołączenia ma 16 liter i cyfr, na przykład ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>Połączenie z drugim graczem zostało utracone: %1 Gra zostaje na planszy.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>Druga strona nie przywitała się na czas.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Glimmora drugiego gracza używa innej wersji protokołu sieciowego (ta używa wersji %1): obaj gracze potrzebują tej samej wersji.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>Gospodarz proponuje grę od pozycji, od której ta Glimmora nie umie zacząć.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Od drugiego gracza zbyt długo nic nie przyszło.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>Druga strona wysłała %1; połączenie zostało zakończone, a plansza się nie zmieniła.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 prosi o nową grę.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 proponuje remis.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 chce cofnąć swój ostatni ruch.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Przyjmij</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>ruch lub poddanie się po zakończeniu gry</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora nie może dołączyć do gry: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>Drugi gracz zamknął połączenie.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Nie udało się nawiązać szyfrowanego połączenia: kod dołączenia nie jest kodem gospodarza albo druga strona to nie gra Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>Połączenie się nie udało: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>Moduł TLS tego systemu (%1) nie umie nawiązać szyfrowanego połączenia z kluczem współdzielonym, którego potrzebuje gra przez sieć; zainstaluj OpenSSL (libssl3) i moduł OpenSSL dla Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>Gospodarz nie dokończył szyfrowanego połączenia na czas.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Gospodarz nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>Gospodarz przestał nasłuchiwać po zbyt wielu próbach ze złym kodem dołączenia.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora nie może nasłuchiwać na porcie %1 na drugiego gracza: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>„%1” nie zawiera wyników: pierwszy wiersz to nie „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>„%1” zawiera wyniki z nowszej wersji gry (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>„%1”, wiersz %2: to nie jest wynik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>„%1”, wiersz %2: wyniki tych samych graczy po raz drugi.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Wyniki obowiązują do zamknięcia programu.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Plik zostaje bez zmian, a wyniki obowiązują do zamknięcia programu; Wyzeruj go zastępuje.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Ustawienia wracają do domyślnych i obowiązują tylko w tej sesji.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>większy niż 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Plik ustawień „%1”: %2. W tej sesji nie jest używany: ustawienia wracają do domyślnych, a plik zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Ustawienia zajęłyby ponad 64 KiB.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Nie udało się utworzyć folderu: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Folder ustawień „%1”: %2 Wybór obowiązuje tylko w tej sesji.</translation>
    </message>
</context>
</TS>
