<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Kan ‘%1’ niet laden: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Kan ‘%1’ niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>De gegevensmap is niet gevonden: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Kan de gegevensmap ‘%1’ niet openen: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Kan de gegevensmap ‘%1’ niet aanmaken: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>De configuratiemap is niet gevonden: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Kan ‘%1’ niet laden: het bestand is afgebroken.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Kan ‘%1’ niet laden: beide spelers hebben dezelfde kleur.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Kan het bestand ‘%1’ niet openen.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>bezet</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Het openingsboek ‘%1’ is beschadigd: %2; de computer speelt zonder verder.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Het openingsboek ‘%1’ kan niet gelezen worden: %2; de computer speelt zonder verder.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Hoe speel je</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Vier op een rij in drie dimensies, op een kubus van 4 × 4 × 4 vakjes.

Licentie: GPL-3.0-or-later. Glimmora is vrije software: je mag het delen en aanpassen onder de voorwaarden van de GNU General Public License, versie 3 of een latere versie. Het komt zonder enige garantie.

Opgeslagen spellen: Opslaan schrijft options.txt en abc.txt in de map waarin het spel draait, %1, en Laden leest ze daar weer in.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>Over Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>instellingen: kleurstalen, schakelaar voor de hulp</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>titelbanner</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>laag 0 van de kubus</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>laag 1 van de kubus</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>laag 2 van de kubus</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>laag 3 van de kubus</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>statusregel: wie aan de beurt is, de uitslag</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>de afbeelding naast het spel</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>zijpaneel: namen en kleurstalen</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nieuw spel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>het programma sluiten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>speler 1, naam</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Naam van speler 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>speler 2, naam</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Naam van speler 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>de instellingen openen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>de instellingen sluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>speler 1, volgende kleur</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Volgende kleur van speler 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>speler 1, vorige kleur</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Vorige kleur van speler 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Neer</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>speler 2, volgende kleur</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Volgende kleur van speler 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>speler 2, vorige kleur</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Vorige kleur van speler 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>het spel opslaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>het opgeslagen spel laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>hints: de vakjes markeren die een lijn afmaken</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>computerhulp uit</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Computerhulp: uit</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>computerhulp aan</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Computerhulp: aan</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieu&amp;w</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Twee spelers</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>De computer is speler &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>De computer is speler &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>De &amp;lijnen door een vakje tonen</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Hoe speel je</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;Over Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pelers</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>De kubus</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>laag %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>laag %1, rij %2, kolom %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>speler %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfect</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Spelinstellingen</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 wint.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>%1 is aan zet.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Gelijkspel </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>De computerhulp staat </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>De kubus heeft 64 vakjes in vier lagen van 4 × 4. Het venster toont de lagen naast elkaar, de eerste links; op elkaar gestapeld vormen ze de kubus op de afbeelding.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>De spelers zijn om beurten aan zet: een klik op een leeg vakje van een willekeurige laag zet je steen daar neer.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Wie als eerste vier stenen op een rechte lijn heeft, wint: langs een rij, een kolom of een diagonaal van één laag, of door alle vier lagen heen, recht naar beneden of schuin zoals de rode lijn.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Een volle kubus zonder zo’n lijn is gelijkspel. Hint markeert elk leeg vakje dat een rij van drie afmaakt; Ongedaan maken neemt zetten terug.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Om de lijnen door de lagen te volgen, kies Beeld → De lijnen door een vakje tonen: elke lijn door het vakje onder de aanwijzer wordt op alle vier lagen omlijnd.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Zonder muis: de pijltoetsen verplaatsen een cursor binnen een laag, Page Up en Page Down of 1 tot 4 gaan naar een andere laag, en Spatie of Enter zet je steen daar neer.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>hield de winst vast</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>liet de winst schieten</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>vond de winst</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>geen winst ervoor of erna</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Het spel is afgelopen.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Bezig met analyseren…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Speler %1 wint in hoogstens %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>geen gedwongen winst gevonden binnen de rekentijd</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Beste zet: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>De zetten van het spel</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, voorgesteld</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Spel → Zet voorstellen (Shift+H) omlijnt de zet van de computer voor de speler die aan zet is, tot de volgende klik. Spel → Analyseren opent een paneel naast het bord: wie vanuit de stelling de winst kan afdwingen en de beste zet, omlijnd op het bord, en elke zet van het spel met wat hij deed met de winst van zijn speler: hield de winst vast, liet de winst schieten, vond de winst, of onbekend waar de computer het niet op tijd kon bewijzen. Kies een zet in de lijst om zijn stelling te zien; de computer wacht daar tot je op het bord klikt of Hervatten kiest.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Zet &amp;voorstellen</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analyseren</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Het spel opslaan als</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Spelverslagen</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Een spel openen</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Kan het spelverslag niet opslaan %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Kan het spelverslag niet openen %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Spel → Opslaan als… bewaart het hele spel, met de namen, de spelers en elke zet, in een eigen bestand; Spel → Openen… pakt het weer op waar het stopte, met Ongedaan maken en Opnieuw door zijn zetten. Recent geopend toont de laatste vijf.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Dit spel opgeven?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Dit spel opslaan voor het afsluiten? Opslaan vervangt het opgeslagen spel.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Afsluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Spel → Nieuw spel begint opnieuw, ook midden in een spel: het vraagt het eerst voordat het een spel met stenen op het bord opgeeft. Afsluiten vraagt of een nog niet opgeslagen spel moet worden opgeslagen: Opslaan bewaart één spel, in plaats van het eerder opgeslagen spel. Jullie namen en de computerhulp worden onthouden voor de volgende keer.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, laatste zet</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Beeld → De laatste zet markeren markeert de laatst gezette steen: automatisch in spellen tegen de computer, altijd of nooit. Spel → Uitslagen telt de overwinningen, nederlagen en gelijke spelen van elk paar spelers, en van elke speler tegen elke sterkte van de computer.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>&amp;Uitslagen</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(geen naam)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>de computer op %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n overwinning</numerusform>
            <numerusform>%n overwinningen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n nederlaag</numerusform>
            <numerusform>%n nederlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n gelijkspel</numerusform>
            <numerusform>%n gelijkspelen</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Uitslagen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Tegen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>De uitslagen wissen? Alle uitslagen worden vergeten.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Er is nog geen spel geteld.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>De spellen van elke speler tegen die ernaast, geteld voor de speler; de nieuwste eerst.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>De uitslagen staan in ‘%1’.</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Altijd</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Nooit</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>De laatste zet &amp;markeren</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>&amp;Remise aanbieden</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>Op&amp;geven</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 gaf op.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Wacht op %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 weigert.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Remise afgesproken.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Verbinding weg.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Via het &amp;netwerk spelen…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Stoppen met spelen via het netwerk</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Dit spel opgeven en verliezen?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Opgeven</translation>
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
        <translation>Poort: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Deelnamecode: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Speel mee in mijn Glimmora-spel: kies Spelers → Via het netwerk spelen… en vul Aan een spel deelnemen in.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Jij speelt eerst, ik als tweede.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Jij speelt als tweede, ik eerst.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Of vanuit een terminal: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Via het netwerk spelen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Slui&amp;ten</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Een spel aanbieden</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Poort voor het spel</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Ik speel &amp;eerst</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Ik speel als t&amp;weede</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Aanbieden</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>Uitnodiging &amp;kopiëren</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Annu&amp;leren</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Aan een spel deelnemen</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dres:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Adres van de gastheer</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;oort:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Poort van de gastheer</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Deelname&amp;code:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Deelnamecode</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Deel&amp;nemen</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Wachten op de andere speler…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Verbinden met de gastheer…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Vertel de andere speler:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Die speelt eerst, jij als tweede.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Die speelt als tweede, jij eerst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>‘%1’ is geen poort: een poort is een getal van 1 tot 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Typ het adres van de gastheer.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Typ de deelnamecode die de gastheer je gaf.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>een leeg bericht</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>een bericht boven de grens van 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>een bericht van een onbekende soort</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>een bericht met de verkeerde lengte</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>een groet van een ander programma</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>een groet in een andere versie van het protocol</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>een naam die geen naam is</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>een kleur die niet bestaat</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>een speler die niet bestaat</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>een vakje dat niet bestaat</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>een verzoek van een onbekende soort</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>een antwoord dat ja noch nee is</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>een afscheid om een onbekende reden</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>een bericht in de verkeerde volgorde</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>een zet buiten de beurt</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>een zet op een bezet vakje</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>een beginstelling die geen spel bereikt</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>een antwoord op geen enkele vraag</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>een tweede verzoek voordat het eerste beantwoord was</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>een verzoek om ongedaan te maken zonder zet om ongedaan te maken</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>een bericht dat niet is toegestaan</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>De andere speler heeft het spel verlaten.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>De gastheer speelt al met iemand anders: het spel is vol.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>De Glimmora van de andere speler spreekt een andere versie van het netwerkprotocol: beide spelers hebben dezelfde versie nodig.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>De Glimmora van de andere speler heeft de verbinding verbroken: deze kant stuurde een bericht dat hij niet toestaat.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>De andere speler heeft de verbinding verbroken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>‘%1’ is geen deelnamecode: een deelnamecode heeft 16 letters en cijfers, zoals ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>De verbinding met de andere speler is verbroken: %1 Het spel blijft op het bord.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>De andere kant groette niet op tijd.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>De Glimmora van de andere speler spreekt een andere versie van het netwerkprotocol (deze spreekt versie %1): beide spelers hebben dezelfde versie nodig.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>De gastheer biedt een spel aan vanuit een stelling waarmee deze Glimmora niet kan beginnen.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Van de andere speler is te lang niets gehoord.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>De andere kant stuurde %1; de verbinding is verbroken en het bord is onveranderd.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 vraagt om een nieuw spel.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 biedt remise aan.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 wil de laatste zet terugnemen.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aannemen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>een zet of opgave na het einde van het spel</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora kon niet aan het spel deelnemen: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>De andere speler heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>De versleutelde verbinding kon niet worden gemaakt: de deelnamecode is niet die van de gastheer, of de andere kant is geen spel van Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>De verbinding is mislukt: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>De TLS-backend van dit systeem (%1) kan de versleutelde verbinding met een vooraf gedeelde sleutel, die een spel via het netwerk nodig heeft, niet maken; installeer OpenSSL (libssl3) en de OpenSSL-backend van Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>De gastheer heeft de versleutelde verbinding niet op tijd voltooid.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>De gastheer antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>De gastheer luistert niet meer na te veel deelnemers met een verkeerde deelnamecode.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora kan niet op poort %1 luisteren naar de andere speler: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>‘%1’ bevat geen uitslagen: de eerste regel is niet ‘%2’.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>‘%1’ bevat uitslagen van een nieuwere versie van het spel (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>‘%1’, regel %2: dit is geen uitslag.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>‘%1’, regel %2: de uitslagen van dezelfde spelers voor de tweede keer.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 De uitslagen gelden tot het programma stopt.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Het bestand blijft zoals het is en de uitslagen gelden tot het programma stopt; Wissen vervangt het.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 De instellingen beginnen bij hun standaardwaarden en gelden alleen voor deze sessie.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>groter dan 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Instellingenbestand ‘%1’: %2. Het wordt deze sessie niet gebruikt: de instellingen beginnen bij hun standaardwaarden en het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>De instellingen zouden meer dan 64 KiB innemen.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Kan de map niet aanmaken: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Instellingenmap ‘%1’: %2 De keuze geldt alleen voor deze sessie.</translation>
    </message>
</context>
</TS>
