<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Det gick inte att läsa in ”%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Det gick inte att spara ”%1”: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Datamappen hittades inte: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Det gick inte att öppna datamappen ”%1”: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Det gick inte att skapa datamappen ”%1”: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Inställningsmappen hittades inte: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Det gick inte att läsa in ”%1”: filen är avkortad.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Det gick inte att läsa in ”%1”: båda spelarna har samma färg.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Svenska</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 är inte ett giltigt heltal</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Det går inte att öppna filen ”%1”.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>upptagen</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>tips</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spelare1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spelare2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Öppningsboken ”%1” är skadad: %2; datorn spelar vidare utan den.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Öppningsboken ”%1” går inte att läsa: %2; datorn spelar vidare utan den.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Fyra i rad i tre dimensioner, på en kub med 4 × 4 × 4 rutor.

Licens: GPL-3.0-or-later. Glimmora är fri programvara: du får dela och ändra den enligt villkoren i GNU General Public License, version 3 eller senare. Den levereras utan någon garanti.

Sparade spel: Spara skriver options.txt och abc.txt i mappen där spelet körs, %1, och Läs in läser dem därifrån.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>Om Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>inställningar: färgprover, hjälpens strömbrytare</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>titelbild</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>lager 0 i kuben</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>lager 1 i kuben</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>lager 2 i kuben</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>lager 3 i kuben</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>statusrad: vems tur det är, resultatet</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>bilden bredvid spelet</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>sidopanel: namn och färgprover</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nytt spel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>stäng programmet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>spelare 1, namn</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Spelare 1:s namn</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>spelare 2, namn</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Spelare 2:s namn</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>öppna inställningarna</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>stäng inställningarna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>spelare 1, nästa färg</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Spelare 1:s nästa färg</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>spelare 1, föregående färg</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Spelare 1:s föregående färg</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>spelare 2, nästa färg</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Spelare 2:s nästa färg</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>spelare 2, föregående färg</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Spelare 2:s föregående färg</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>spara spelet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>läs in det sparade spelet</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>tips: markera rutorna som fullbordar en rad</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>datorns hjälp av</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Datorns hjälp: av</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>av</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>datorns hjälp på</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Datorns hjälp: på</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>på</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Läs in</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Två spelare</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>Datorn är spelare &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>Datorn är spelare &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Visa &amp;linjerna genom en ruta</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Så spelar du</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;Om Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pelare</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Kuben</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>lager %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>lager %1, rad %2, kolumn %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>spelare %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Nybörjare</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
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
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 vann.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>%1 står på tur.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Oavgjort </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Datorns hjälp är </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>Kuben har 64 rutor i fyra lager om 4 × 4. Fönstret visar lagren bredvid varandra, det första till vänster; staplade på varandra bildar de kuben på bilden.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Spelarna turas om: ett klick på en tom ruta i vilket lager som helst lägger din pjäs där.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Den som först har fyra pjäser i en rak linje vinner: längs en rad, en kolumn eller en diagonal i ett lager, eller genom alla fyra lagren, rakt nedåt eller snett som den röda linjen.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>En full kub utan en sådan linje är oavgjort. Tips markerar varje tom ruta som fullbordar en rad om tre; Ångra tar tillbaka drag.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>För att följa linjerna genom lagren, välj Visa → Visa linjerna genom en ruta: varje linje genom rutan under pekaren ramas in på alla fyra lagren.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Utan mus: piltangenterna flyttar en markör inom ett lager, Page Up och Page Down eller 1 till 4 byter lager, och Blanksteg eller Enter lägger din pjäs där.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>höll vinsten</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>släppte vinsten</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>hittade vinsten</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>ingen vinst före eller efter</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Spelet är slut.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analyserar…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Spelare %1 vinner på högst %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>ingen tvingad vinst hittades inom tiden</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Bästa drag: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Spelets drag</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, föreslaget</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Spel → Föreslå ett drag (Skift+H) ramar in datorns drag för spelaren som står på tur, fram till nästa klick. Spel → Analysera öppnar en panel bredvid brädet: vem som kan tvinga fram vinst från ställningen och det bästa draget, inramat på brädet, och varje drag i spelet med vad det gjorde med spelarens vinst: höll vinsten, släppte vinsten, hittade vinsten, eller okänt där datorn inte hann bevisa det. Välj ett drag i listan för att se dess ställning; datorn väntar där tills du klickar på brädet eller väljer Fortsätt.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>&amp;Föreslå ett drag</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>A&amp;nalysera</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Spara spelet som</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Spelprotokoll</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Öppna ett spel</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Det gick inte att spara spelprotokollet %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Det gick inte att öppna spelprotokollet %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Spel → Spara som… sparar hela spelet, med namnen, spelarna och varje drag, i en egen fil; Spel → Öppna… tar upp det igen där det slutade, med Ångra och Gör om genom dess drag. Öppna senaste listar de fem senaste.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Spara s&amp;om…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ppna…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Öppna s&amp;enaste</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Överge det här spelet?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Överge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Spara det här spelet innan du avslutar? Att spara ersätter det sparade spelet.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Avsluta utan att spara</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Spel → Nytt spel börjar om, även mitt i ett spel: det frågar innan det överger ett spel med pjäser på brädet. Avsluta frågar om ett spel som inte är sparat än ska sparas: Spara behåller ett spel, i stället för det som sparades innan. Era namn och datorns hjälp sparas till nästa gång.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, senaste draget</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Visa → Markera senaste draget markerar den senast lagda pjäsen: automatiskt i spel mot datorn, alltid eller aldrig. Spel → Resultat räknar vinster, förluster och oavgjorda för varje par av spelare, och för varje spelare mot varje styrka hos datorn.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>&amp;Resultat</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(inget namn)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>datorn på %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n vinst</numerusform>
            <numerusform>%n vinster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n förlust</numerusform>
            <numerusform>%n förluster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n oavgjort</numerusform>
            <numerusform>%n oavgjorda</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Nollställ</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Nollställa resultaten? Alla resultat glöms bort.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Inget spel har räknats än.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Varje spelares spel mot den bredvid, räknade för spelaren; de senaste först.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Resultaten sparas i ”%1”.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatiskt</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Alltid</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>Al&amp;drig</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>&amp;Markera senaste draget</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Erbjud &amp;remi</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Ge upp</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 gav upp.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Väntar på %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 avböjde.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Remi överenskommen.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Anslutningen bröts.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Spela över &amp;nätverket…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Sluta spela över nätverket</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Ge upp det här spelet?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Ge upp</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Adress: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Anslutningskod: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Gå med i mitt Glimmora-spel: välj Spelare → Spela över nätverket… och fyll i Gå med i ett spel.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>eller</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Du spelar först, jag som andra.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Du spelar som andra, jag först.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Eller från en terminal: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Spela över nätverket</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Vara värd för ett spel</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port att vara värd på</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Jag spelar &amp;först</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Jag spelar som &amp;andra</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Värd</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Kopiera inbjudan</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Av&amp;bryt</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Gå med i ett spel</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dress:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Värdens adress</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Värdens port</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Ans&amp;lutningskod:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Anslutningskod</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Gå med</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Väntar på den andra spelaren…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Ansluter till värden…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Berätta för den andra spelaren:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Den spelar först, du som andra.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Den spelar som andra, du först.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>”%1” är ingen port: en port är ett tal från 1 till 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Skriv värdens adress.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Skriv anslutningskoden som värden gav dig.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>ett tomt meddelande</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>ett meddelande över gränsen på 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>ett meddelande av okänt slag</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>ett meddelande med fel längd</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>en hälsning från ett annat program</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>en hälsning i en annan version av protokollet</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>ett namn som inte är ett namn</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>en färg som inte finns</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>en spelare som inte finns</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>en ruta som inte finns</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>en begäran av okänt slag</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>ett svar som varken är ja eller nej</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>ett farväl av okänd anledning</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>ett meddelande i fel ordning</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>ett drag utanför turen</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>ett drag på en upptagen ruta</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>en startställning som inget spel når</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>ett svar på ingen fråga</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>en andra begäran innan den första besvarats</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>en begäran att ångra utan något drag att ångra</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>ett meddelande som inte är tillåtet</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Den andra spelaren lämnade spelet.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>Värden spelar redan med någon annan: spelet är fullt.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Den andra spelarens Glimmora talar en annan version av nätverksprotokollet: båda spelarna behöver samma version.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Den andra spelarens Glimmora avslutade anslutningen: den här sidan skickade ett meddelande som den inte tillåter.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>Den andra spelaren avslutade anslutningen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>”%1” är ingen anslutningskod: en anslutningskod har 16 bokstäver och siffror, till exempel ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>Anslutningen till den andra spelaren bröts: %1 Spelet ligger kvar på brädet.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>Den andra sidan hälsade inte i tid.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Den andra spelarens Glimmora talar en annan version av nätverksprotokollet (den här talar version %1): båda spelarna behöver samma version.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>Värden erbjuder ett spel från en ställning som den här Glimmora inte kan börja från.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Den andra spelaren har inte hörts av på för länge.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>Den andra sidan skickade %1; anslutningen är avslutad och brädet är oförändrat.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 vill spela ett nytt parti.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 erbjuder remi.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 vill ta tillbaka sitt senaste drag.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Anta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avböj</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>ett drag eller en uppgivelse efter att spelet tagit slut</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora kunde inte gå med i spelet: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>Den andra spelaren stängde anslutningen.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Den krypterade anslutningen kunde inte upprättas: anslutningskoden är inte värdens, eller så är den andra sidan inget Glimmora-spel (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>Anslutningen misslyckades: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>Systemets TLS-bakände (%1) kan inte upprätta den krypterade anslutningen med en i förväg delad nyckel som ett spel över nätverket behöver; installera OpenSSL (libssl3) och Qt:s OpenSSL-bakände.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>Värden slutförde inte den krypterade anslutningen i tid.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Värden svarade inte i tid.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>Värden slutade lyssna efter för många anslutningsförsök med fel anslutningskod.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora kan inte lyssna på port %1 efter den andra spelaren: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>”%1” innehåller inga resultat: första raden är inte ”%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>”%1” innehåller resultat från en senare version av spelet (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>”%1”, rad %2: det här är inget resultat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>”%1”, rad %2: samma spelares resultat en andra gång.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Resultaten gäller tills programmet avslutas.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Filen lämnas som den är, och resultaten gäller tills programmet avslutas; Nollställ ersätter den.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Inställningarna börjar från sina standardvärden och gäller bara den här körningen.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>större än 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Inställningsfilen ”%1”: %2. Den används inte den här körningen: inställningarna börjar från sina standardvärden, och filen lämnas som den är.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Inställningarna skulle ta mer än 64 KiB.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Det gick inte att skapa mappen: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Inställningsmappen ”%1”: %2 Valet gäller bara den här körningen.</translation>
    </message>
</context>
</TS>
