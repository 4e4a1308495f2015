<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>„%1“ nelze načíst: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>„%1“ nelze uložit: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Složka s daty nebyla nalezena: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Složku s daty „%1“ nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Složku s daty „%1“ nelze vytvořit: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Složka s nastavením nebyla nalezena: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>„%1“ nelze načíst: soubor je useknutý.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>„%1“ nelze načíst: oba hráči mají stejnou barvu.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Čeština</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 není platné celé číslo</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Soubor „%1“ nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>obsazeno</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>tip</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Hráč 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Hráč 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Kniha zahájení „%1“ je poškozená: %2; počítač hraje dál bez ní.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Knihu zahájení „%1“ nelze přečíst: %2; počítač hraje dál bez ní.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Čtyři v řadě ve třech rozměrech, na krychli 4 × 4 × 4 polí.

Licence: GPL-3.0-or-later. Glimmora je svobodný software: smíš ho šířit a upravovat podle podmínek GNU General Public License, verze 3 nebo kterékoli pozdější verze. Je bez jakékoli záruky.

Uložené hry: Uložit zapíše options.txt a abc.txt do složky, ve které hra běží, %1, a Načíst je odtud přečte.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>O hře Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>panel nastavení: barvy, přepínač nápovědy</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>titulní obrázek</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>vrstva 0 krychle</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>vrstva 1 krychle</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>vrstva 2 krychle</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>vrstva 3 krychle</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>stavový řádek: kdo je na tahu, výsledek</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>obrázek vedle hry</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>boční panel: jména a barvy</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nová hra</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>ukončit program</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>hráč 1, jméno</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Jméno hráče 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>hráč 2, jméno</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Jméno hráče 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>otevřít nastavení</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>zavřít nastavení</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>hráč 1, další barva</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Další barva hráče 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Výš</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>hráč 1, předchozí barva</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Předchozí barva hráče 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Níž</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>hráč 2, další barva</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Další barva hráče 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>hráč 2, předchozí barva</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Předchozí barva hráče 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>uložit hru</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>načíst uloženou hru</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>tipy: označit pole, která doplní řadu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>pomoc počítače vypnutá</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Pomoc počítače: vypnutá</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>pomoc počítače zapnutá</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Pomoc počítače: zapnutá</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>Na&amp;číst</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Na&amp;stavení</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dva hráči</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>Počítač je hráč &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>Počítač je hráč &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Ukázat &amp;linie procházející polem</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;O hře Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>H&amp;ráči</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Krychle</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>vrstva %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>vrstva %1, řada %2, sloupec %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>hráč %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Začátečník</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Silný</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Dokonalý</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Nastavení hry</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>Vítězem je %1.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>Na tahu je %1.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Remíza </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Pomoc počítače: </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>Krychle má 64 polí ve čtyřech vrstvách 4 × 4. Okno ukazuje vrstvy vedle sebe, první vlevo; naskládané na sebe tvoří krychli z obrázku.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Hráči se střídají: kliknutím na prázdné pole kterékoli vrstvy tam položíš svůj kámen.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Vyhrává ten, kdo má první čtyři kameny v přímé řadě: v řádku, sloupci nebo úhlopříčce jedné vrstvy, nebo napříč všemi čtyřmi vrstvami, kolmo dolů nebo šikmo jako červená čára.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Plná krychle bez takové řady je remíza. Tip označí každé prázdné pole, které doplní řadu tří; Zpět vezme tahy zpátky.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Chceš-li sledovat řady napříč vrstvami, zvol Zobrazit → Ukázat linie procházející polem: každá řada procházející polem pod ukazatelem se zvýrazní na všech čtyřech vrstvách.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Bez myši: šipky posouvají kurzor ve vrstvě, Page Up a Page Down nebo 1 až 4 přejdou na jinou vrstvu a mezerník nebo Enter tam položí tvůj kámen.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>udržel výhru</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>pustil výhru</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>našel výhru</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>bez výhry před ani po</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámé</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Hra skončila.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analyzuji…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Hráč %1 vyhraje nejpozději za %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>v daném čase se nenašla žádná vynucená výhra</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Nejlepší tah: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Tahy hry</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, navrženo</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Hra → Navrhnout tah (Shift+H) orámuje tah počítače pro hráče na tahu až do dalšího kliknutí. Hra → Analyzovat otevře vedle desky panel: kdo může z pozice vynutit výhru a nejlepší tah, orámovaný na desce, a každý tah hry s tím, co udělal s výhrou svého hráče: udržel výhru, pustil výhru, našel výhru, nebo neznámé, kde to počítač nestihl dokázat. Vyber tah v seznamu a uvidíš jeho pozici; počítač tam čeká, dokud neklikneš na desku nebo nezvolíš Pokračovat.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Navrh&amp;nout tah</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analyzovat</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Uložit hru jako</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Záznamy her</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Otevřít hru</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Záznam hry nelze uložit %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Záznam hry nelze otevřít %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Hra → Uložit jako… uchová celou hru, se jmény, hráči a každým tahem, ve vlastním souboru; Hra → Otevřít… v ní pokračuje tam, kde skončila, se Zpět a Znovu přes její tahy. Otevřít nedávné ukazuje posledních pět.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Uložit j&amp;ako…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Ot&amp;evřít nedávné</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Opustit tuto hru?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Opustit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Uložit tuto hru před ukončením? Uložení nahradí uloženou hru.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Hra → Nová hra začne znovu, i uprostřed hry: než opustí hru s kameny na desce, zeptá se. Konec se zeptá, zda uložit hru, která ještě není uložená: Uložit uchová jednu hru, místo té uložené předtím. Vaše jména a pomoc počítače se zapamatují na příště.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, poslední tah</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Zobrazit → Označit poslední tah označí naposledy položený kámen: automaticky ve hrách proti počítači, vždy, nebo nikdy. Hra → Skóre počítá výhry, prohry a remízy každé dvojice hráčů a každého hráče proti každé úrovni počítače.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>&amp;Skóre</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(bez jména)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>počítač na úrovni %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n výhra</numerusform>
            <numerusform>%n výhry</numerusform>
            <numerusform>%n výher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n prohra</numerusform>
            <numerusform>%n prohry</numerusform>
            <numerusform>%n proher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n remíza</numerusform>
            <numerusform>%n remízy</numerusform>
            <numerusform>%n remíz</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Proti</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Vynulovat</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Vynulovat skóre? Všechna skóre se zapomenou.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Zatím nebyla započítána žádná hra.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Hry každého hráče proti tomu vedle, počítané pro hráče; nejnovější první.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Skóre se ukládá do „%1“.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automaticky</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Vždy</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Nikdy</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>Označit &amp;poslední tah</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Nabídnout &amp;remízu</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Vzdát se</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 se vzdává.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Čeká se na %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 odmítá.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Remíza dohodnuta.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Spojení ztraceno.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Hrát po &amp;síti…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Ukončit hru po síti</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Vzdát se v této hře?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Vzdát se</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Adresa: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Kód pro připojení: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Připoj se k mé hře Glimmora: zvol Hráči → Hrát po síti… a vyplň Připojit se ke hře.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Hraješ první, já druhý.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Hraješ druhý, já první.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Nebo z terminálu: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Hrát po síti</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Hostit hru</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port pro hostování</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Hraji p&amp;rvní</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Hraji &amp;druhý</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hostit</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Kopírovat pozvánku</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Zruši&amp;t</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Připojit se ke hře</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresa:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Adresa hostitele</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Port hostitele</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Kód pro připo&amp;jení:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Kód pro připojení</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Připoj&amp;it</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Čekám na druhého hráče…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Připojuji se k hostiteli…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Řekni druhému hráči:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Hraje první, ty druhý.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Hraje druhý, ty první.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>„%1“ není port: port je číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Napiš adresu hostitele.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Napiš kód pro připojení od hostitele.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>prázdnou zprávu</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>zprávu nad limit 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>zprávu neznámého druhu</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>zprávu špatné délky</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>pozdrav od jiného programu</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>pozdrav v jiné verzi protokolu</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>jméno, které není jménem</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>barvu, která neexistuje</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>hráče, který neexistuje</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>pole, které neexistuje</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>žádost neznámého druhu</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>odpověď, která není ani ano, ani ne</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>rozloučení z neznámého důvodu</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>zprávu mimo pořadí</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>tah mimo pořadí</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>tah na obsazené pole</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>výchozí pozici, kam žádná hra nedojde</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>odpověď na žádnou otázku</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>druhou žádost před odpovědí na první</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>žádost o vrácení tahu, když není co vracet</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>zprávu, která není povolena</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Druhý hráč opustil hru.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>Hostitel už hraje s někým jiným: hra je plná.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Glimmora druhého hráče mluví jinou verzí síťového protokolu: oba hráči potřebují stejnou verzi.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Glimmora druhého hráče ukončila spojení: tato strana poslala zprávu, kterou nepovoluje.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>Druhý hráč ukončil spojení.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>„%1“ není kód pro připojení: kód pro připojení má 16 písmen a číslic, třeba ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>Spojení s druhým hráčem se ztratilo: %1 Hra zůstává na desce.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>Druhá strana včas nepozdravila.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Glimmora druhého hráče mluví jinou verzí síťového protokolu (tato mluví verzí %1): oba hráči potřebují stejnou verzi.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>Hostitel nabízí hru z pozice, ze které tato Glimmora nemůže začít.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Od druhého hráče už příliš dlouho nic nepřišlo.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>Druhá strana poslala %1; spojení je ukončeno a deska zůstává beze změny.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 žádá o novou hru.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 nabízí remízu.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 chce vrátit svůj poslední tah.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>tah nebo vzdání se po konci hry</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora se nemohla připojit ke hře: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>Druhý hráč zavřel spojení.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Šifrované spojení se nepodařilo navázat: kód pro připojení není hostitelův, nebo druhá strana není hra Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>Spojení selhalo: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>TLS backend tohoto systému (%1) neumí navázat šifrované spojení s předsdíleným klíčem, které hra po síti potřebuje; nainstaluj OpenSSL (libssl3) a backend OpenSSL pro Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>Hostitel včas nedokončil šifrované spojení.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Hostitel včas neodpověděl.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>Hostitel přestal naslouchat po příliš mnoha pokusech se špatným kódem pro připojení.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora nemůže naslouchat na portu %1 pro druhého hráče: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>„%1“ neobsahuje skóre: první řádek není „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>„%1“ obsahuje skóre novější verze hry (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>„%1“, řádek %2: toto není skóre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>„%1“, řádek %2: skóre týchž hráčů podruhé.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Skóre platí do ukončení programu.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Soubor zůstává, jak je, a skóre platí do ukončení programu; Vynulovat ho nahradí.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Nastavení začíná ve výchozím stavu a platí jen pro toto spuštění.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>větší než 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Soubor nastavení „%1“: %2. Při tomto spuštění se nepoužije: nastavení začíná ve výchozím stavu a soubor zůstává, jak je.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Nastavení by zabralo víc než 64 KiB.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Složku nelze vytvořit: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Složka nastavení „%1“: %2 Volba platí jen pro toto spuštění.</translation>
    </message>
</context>
</TS>
