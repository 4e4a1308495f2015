<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Nem sikerült betölteni a(z) „%1” fájlt: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Nem sikerült menteni a(z) „%1” fájlt: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Nem található az adatmappa: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Nem sikerült megnyitni az adatmappát („%1”): %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Nem sikerült létrehozni az adatmappát („%1”): %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Nem található a beállítások mappája: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Nem sikerült betölteni a(z) „%1” fájlt: a fájl csonka.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Nem sikerült betölteni a(z) „%1” fájlt: mindkét játékosnak ugyanaz a színe.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Magyar</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 nem érvényes egész szám</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>A(z) „%1” fájl nem nyitható meg.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>foglalt</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>tipp</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Játékos1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Játékos2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Gép</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>A(z) „%1” megnyitáskönyv sérült: %2; a gép nélküle játszik tovább.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>A(z) „%1” megnyitáskönyv nem olvasható: %2; a gép nélküle játszik tovább.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Játékszabály</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Háromdimenziós négy egy sorban, egy 4 × 4 × 4 mezős kockán.

Licenc: GPL-3.0-or-later. A Glimmora szabad szoftver: a GNU General Public License 3-as vagy bármely későbbi változatának feltételei szerint terjesztheted és módosíthatod. Semmilyen garanciát nem vállalunk rá.

Mentett játékok: a Mentés az options.txt és az abc.txt fájlt abba a mappába írja, ahol a játék fut (%1), a Betöltés pedig onnan olvassa be őket.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>A Glimmora névjegye</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>beállítások: színminták, a segítség kapcsolója</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>címkép</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>a kocka 0. rétege</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>a kocka 1. rétege</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>a kocka 2. rétege</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>a kocka 3. rétege</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>állapotsor: ki következik, az eredmény</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>a kép a játék mellett</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>oldalsáv: nevek és színminták</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>új játék</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>kilépés a programból</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>1. játékos, név</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Az 1. játékos neve</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>2. játékos, név</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>A 2. játékos neve</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>a beállítások megnyitása</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciók</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>a beállítások bezárása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>1. játékos, következő szín</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Az 1. játékos következő színe</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>1. játékos, előző szín</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Az 1. játékos előző színe</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>2. játékos, következő szín</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>A 2. játékos következő színe</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>2. játékos, előző szín</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>A 2. játékos előző színe</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>a játék mentése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>a mentett játék betöltése</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>tippek: a sort kiegészítő mezők megjelölése</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>gépi segítség ki</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Gépi segítség: ki</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>ki</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>gépi segítség be</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Gépi segítség: be</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>be</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Betöltés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ismétlés</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Beá&amp;llítások</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Két játékos</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>A gép a &amp;2. játékos</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>A gép az &amp;1. játékos</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>A mezőn átmenő &amp;vonalak mutatása</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Játékszabály</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>A Glimmora &amp;névjegye</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>J&amp;átékosok</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>A kocka</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>%1. réteg</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>%1. réteg, %2. sor, %3. oszlop: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>%1. játékos</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Kezdő</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Erős</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Tökéletes</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 nyert.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>%1 következik.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Döntetlen </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>A gépi segítség </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>A kocka 64 mezője négy, 4 × 4-es rétegben van. Az ablak egymás mellett mutatja a rétegeket, az elsőt balra; egymásra rakva a képen látható kockát adják.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>A játékosok felváltva lépnek: bármelyik réteg üres mezőjére kattintva oda kerül a korongod.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Az nyer, akinek először van négy korongja egy egyenes vonalban: egy réteg sorában, oszlopában vagy átlójában, vagy mind a négy rétegen át, egyenesen lefelé vagy ferdén, mint a piros vonal.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Ha a kocka megtelik, és nincs ilyen vonal, az döntetlen. A Tipp megjelöl minden üres mezőt, amely kiegészít egy hármas sort; a Visszavonás lépéseket vesz vissza.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Ha követni szeretnéd a vonalakat a rétegeken át, válaszd a Nézet → A mezőn átmenő vonalak mutatása pontot: a mutató alatti mezőn átmenő minden vonal körvonalat kap mind a négy rétegen.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Egér nélkül: a nyílbillentyűk egy rétegen belül mozgatják a kurzort, a Page Up és Page Down vagy az 1–4 másik rétegre lép, a Szóköz vagy az Enter pedig oda teszi a korongodat.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>megtartotta a nyerést</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>elszalasztotta a nyerést</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>megtalálta a nyerést</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>nincs nyerés se előtte, se utána</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ismeretlen</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>A játék véget ért.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Elemzés…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>A(z) %1. játékos legfeljebb %2 alatt nyer</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>a rendelkezésre álló időben nem található kényszerített nyerés</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Legjobb lépés: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>A játék lépései</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, javasolt</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>A Játék → Lépés javaslása (Shift+H) bekeretezi a gép lépését a soron következő játékosnak, a következő kattintásig. A Játék → Elemzés a tábla mellett egy panelt nyit: ki tud nyerést kikényszeríteni az állásból és a legjobb lépés, a táblán bekeretezve, valamint a játék minden lépése azzal, amit a játékosa nyerésével tett: megtartotta a nyerést, elszalasztotta a nyerést, megtalálta a nyerést, vagy ismeretlen, ahol a gép nem tudta időben bizonyítani. Válassz egy lépést a listából, hogy lásd az állását; a gép ott vár, amíg a táblára nem kattintasz, vagy a Folytatást nem választod.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Lépés &amp;javaslása</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Elemzés</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>A játék mentése másként</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Játékfelvételek</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Játék megnyitása</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Nem sikerült menteni a játékfelvételt: %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Nem sikerült megnyitni a játékfelvételt: %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>A Játék → Mentés másként… a teljes játékot a nevekkel, a játékosokkal és minden lépéssel egy saját fájlba menti; a Játék → Megnyitás… ott folytatja, ahol abbamaradt, a Visszavonással és az Ismétléssel a lépésein át. A Legutóbbiak megnyitása az utolsó ötöt sorolja fel.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Mentés má&amp;sként…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Meg&amp;nyitás…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Legutóbbiak meg&amp;nyitása</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Feladja ezt a játékot?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Feladás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Menti ezt a játékot kilépés előtt? A mentés felülírja a mentett játékot.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Kilépés mentés nélkül</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>A Játék → Új játék újrakezd, játék közben is: mielőtt feladna egy játékot, amelyben korongok vannak a táblán, rákérdez. A Kilépés megkérdezi, mentse-e a még nem mentett játékot: a Mentés egyetlen játékot őriz meg, a korábban mentett helyett. A neveiteket és a gépi segítséget legközelebbre is megjegyzi.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, utolsó lépés</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>A Nézet → Az utolsó lépés jelölése megjelöli az utoljára letett korongot: automatikusan a gép elleni játékokban, mindig vagy soha. A Játék → Eredmények számolja minden játékospár, valamint minden játékos győzelmeit, vereségeit és döntetlenjeit a gép minden erősségével szemben.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>&amp;Eredmények</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(nincs név)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>a gép %1 szinten</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n győzelem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n vereség</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n döntetlen</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Játékos</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Ellenfél</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Játékok</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Törli az eredményeket? Minden eredmény elvész.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Még egy játék sincs beszámítva.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Minden játékos játékai a mellette állóval szemben, a játékosnak számolva; a legújabbak elöl.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Az eredmények helye: „%1”.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatikus</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Mindig</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Soha</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>Az utolsó lépés &amp;jelölése</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>&amp;Döntetlen felajánlása</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Feladás</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 feladta.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Várakozás: %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 elutasította.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Közös döntetlen.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Nincs kapcsolat.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Játék &amp;hálózaton…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>Hálózati játék &amp;befejezése</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Feladja a játszmát, és veszít?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Feladás</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Cím: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Csatlakozási kód: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Csatlakozz a Glimmora-játékomhoz: válaszd a Játékosok → Játék hálózaton… pontot, és töltsd ki a Csatlakozás egy játékhoz részt.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>vagy</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Te kezdesz, én másodikként játszom.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Te másodikként játszol, én kezdek.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Vagy terminálból: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Játék hálózaton</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Be&amp;zárás</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Játék indítása házigazdaként</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>A játék portja</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Én &amp;kezdek</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Én játszom má&amp;sodikként</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Indítás</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>Meghívó &amp;másolása</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Mé&amp;gse</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Csatlakozás egy játékhoz</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Cím:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>A házigazda címe</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>A házigazda portja</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Csatlakozási kó&amp;d:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Csatlakozási kód</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Csa&amp;tlakozás</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Várakozás a másik játékosra…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Kapcsolódás a házigazdához…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Mondd meg a másik játékosnak:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Ő kezd, te másodikként játszol.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Ő másodikként játszik, te kezdesz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>A(z) „%1” nem port: a port 1 és 65535 közötti szám.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Írd be a házigazda címét.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Írd be a csatlakozási kódot, amelyet a házigazdától kaptál.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>egy üres üzenetet</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>egy 1 KiB-os határ feletti üzenetet</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>egy ismeretlen fajtájú üzenetet</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>egy rossz hosszúságú üzenetet</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>egy másik program köszönését</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>a protokoll egy másik változatában írt köszönést</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>egy nevet, amely nem név</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>egy nem létező színt</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>egy nem létező játékost</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>egy nem létező mezőt</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>egy ismeretlen fajtájú kérést</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>egy választ, amely se nem igen, se nem nem</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>egy ismeretlen okú búcsút</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>egy sorrenden kívüli üzenetet</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>egy soron kívüli lépést</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>egy foglalt mezőre tett lépést</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>egy kezdőállást, amelyet egy játék sem ér el</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>egy választ, amely nem kérdésre felel</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>egy második kérést, mielőtt az elsőre válasz jött</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>egy visszavonási kérést, amikor nincs mit visszavonni</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>egy meg nem engedett üzenetet</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>A másik játékos kilépett a játékból.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>A házigazda már mással játszik: a játék betelt.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>A másik játékos Glimmorája a hálózati protokoll egy másik változatát beszéli: mindkét játékosnak ugyanaz a változat kell.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>A másik játékos Glimmorája bontotta a kapcsolatot: ez az oldal olyan üzenetet küldött, amelyet nem enged meg.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>A másik játékos bontotta a kapcsolatot.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>A(z) „%1” nem csatlakozási kód: a csatlakozási kód 16 betűből és számjegyből áll, például ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>Megszakadt a kapcsolat a másik játékossal: %1 A játék a táblán marad.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>A másik oldal nem köszönt időben.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>A másik játékos Glimmorája a hálózati protokoll egy másik változatát beszéli (ez a(z) %1. változatot): mindkét játékosnak ugyanaz a változat kell.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>A házigazda olyan állásból ajánl játékot, amelyből ez a Glimmora nem tud kezdeni.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>A másik játékosról túl régóta nem jött hír.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>A másik oldal %1 küldött; a kapcsolat véget ért, a tábla változatlan.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 új játékot kér.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 döntetlent ajánl.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 vissza szeretné vonni az utolsó lépését.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Elfogadom</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Elutasítom</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>egy lépést vagy feladást a játék vége után</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>A Glimmora nem tudott csatlakozni a játékhoz: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>A másik játékos lezárta a kapcsolatot.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Nem sikerült létrehozni a titkosított kapcsolatot: a csatlakozási kód nem a házigazdáé, vagy a másik oldal nem Glimmora-játék (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>A kapcsolódás nem sikerült: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>A rendszer TLS-háttere (%1) nem tudja létrehozni a hálózati játékhoz szükséges, előre megosztott kulcsú titkosított kapcsolatot; telepítsd az OpenSSL-t (libssl3) és a Qt OpenSSL-hátterét.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>A házigazda nem fejezte be időben a titkosított kapcsolatot.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>A házigazda nem válaszolt időben.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>A házigazda abbahagyta a figyelést, miután túl sokan próbáltak rossz csatlakozási kóddal.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>A Glimmora nem tud a(z) %1. porton figyelni a másik játékosra: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>A(z) „%1” nem tartalmaz eredményeket: az első sora nem „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>A(z) „%1” a játék egy újabb változatának eredményeit tartalmazza (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>„%1”, %2. sor: ez nem eredmény.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>„%1”, %2. sor: ugyanazon játékosok eredményei másodszor.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Az eredmények a program bezárásáig érvényesek.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 A fájl változatlan marad, az eredmények pedig a program bezárásáig érvényesek; a Törlés lecseréli.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 A beállítások az alapértékükről indulnak, és csak erre a futásra érvényesek.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>nagyobb 64 KiB-nál</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Beállításfájl („%1”): %2. Ebben a futásban nincs használatban: a beállítások az alapértékükről indulnak, a fájl pedig változatlan marad.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>A beállítások több mint 64 KiB-ot foglalnának.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Nem sikerült létrehozni a mappát: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Beállítások mappája („%1”): %2 A választás csak erre a futásra érvényes.</translation>
    </message>
</context>
</TS>
