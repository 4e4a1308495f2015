<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>No se pudo cargar «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>No se encontró la carpeta de datos: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>No se pudo abrir la carpeta de datos «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear la carpeta de datos «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>No se encontró la carpeta de configuración: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>No se pudo cargar «%1»: el archivo está cortado.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>No se pudo cargar «%1»: los dos jugadores tienen el mismo color.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>No se puede abrir el archivo «%1».</translation>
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
        <translation>pista</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>El libro de aperturas «%1» está dañado: %2; el ordenador sigue jugando sin él.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>No se puede leer el libro de aperturas «%1»: %2; el ordenador sigue jugando sin él.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Cuatro en línea en tres dimensiones, sobre un cubo de 4 × 4 × 4 casillas.

Licencia: GPL-3.0-or-later. Glimmora es software libre: puedes compartirlo y modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior. Se ofrece sin ninguna garantía.

Partidas guardadas: Guardar escribe options.txt y abc.txt en la carpeta en la que se ejecuta el juego, %1, y Cargar los lee de allí.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>Acerca de Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>panel de ajustes: colores, interruptor de la ayuda</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>cartel del título</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>capa 0 del cubo</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>capa 1 del cubo</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>capa 2 del cubo</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>capa 3 del cubo</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>línea de estado: a quién le toca, el resultado</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>la imagen junto al juego</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>panel lateral: nombres y colores</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>partida nueva</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>cerrar el programa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>jugador 1, nombre</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Nombre del jugador 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>jugador 2, nombre</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Nombre del jugador 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>abrir los ajustes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>cerrar los ajustes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>jugador 1, color siguiente</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Color siguiente del jugador 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sube</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>jugador 1, color anterior</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Color anterior del jugador 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>jugador 2, color siguiente</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Color siguiente del jugador 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>jugador 2, color anterior</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Color anterior del jugador 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>guardar la partida</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>cargar la partida guardada</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>pistas: marcar las casillas que completan una línea</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>ayuda del ordenador desactivada</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Ayuda del ordenador: desactivada</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>ayuda del ordenador activada</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Ayuda del ordenador: activada</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dos jugadores</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>El ordenador es el jugador &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>El ordenador es el jugador &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Mostrar las &amp;líneas que pasan por una casilla</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;Acerca de Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>El cubo</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>capa %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>capa %1, fila %2, columna %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jugador %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfecto</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 ha ganado.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>Le toca a %1.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Empate </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Ayuda del ordenador: </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>El cubo tiene 64 casillas en cuatro capas de 4 × 4. La ventana muestra las capas una al lado de otra, la primera a la izquierda; apiladas, forman el cubo de la imagen.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Los jugadores se turnan: al pulsar una casilla vacía de cualquier capa, colocas allí tu ficha.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Gana quien primero tenga cuatro fichas en línea recta: en una fila, una columna o una diagonal de una capa, o a través de las cuatro capas, en vertical o en diagonal como la línea roja.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Un cubo lleno sin una línea así es un empate. Pista marca cada casilla vacía que completa una línea de tres; Deshacer retira jugadas.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Para seguir las líneas a través de las capas, elige Ver → Mostrar las líneas que pasan por una casilla: cada línea que pasa por la casilla bajo el puntero se resalta en las cuatro capas.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Sin ratón: las flechas mueven un cursor dentro de una capa, Re Pág y Av Pág o del 1 al 4 cambian de capa, y Espacio o Intro colocan allí tu ficha.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>mantuvo la victoria</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>dejó escapar la victoria</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>encontró la victoria</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>sin victoria antes ni después</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>El jugador %1 gana en %2 como mucho</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>no se encontró una victoria forzada dentro del tiempo</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Mejor jugada: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Las jugadas de la partida</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, sugerida</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Partida → Sugerir una jugada (Mayús+H) enmarca la jugada del ordenador para el jugador al que le toca, hasta la siguiente pulsación. Partida → Analizar abre un panel junto al tablero: quién puede forzar la victoria desde la posición y la mejor jugada, enmarcada en el tablero, y cada jugada de la partida con lo que hizo con la victoria de su jugador: mantuvo la victoria, dejó escapar la victoria, encontró la victoria, o desconocido donde el ordenador no pudo demostrarlo a tiempo. Elige una jugada de la lista para ver su posición; el ordenador espera ahí hasta que pulses en el tablero o elijas Continuar.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>&amp;Sugerir una jugada</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>A&amp;nalizar</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Guardar la partida como</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Partidas grabadas</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Abrir una partida</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>No se pudo guardar la partida grabada %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>No se pudo abrir la partida grabada %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Partida → Guardar como… guarda la partida entera, con los nombres, los jugadores y cada jugada, en un archivo propio; Partida → Abrir… la retoma donde se quedó, con Deshacer y Rehacer a lo largo de sus jugadas. Abrir reciente muestra las cinco últimas.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Abrir re&amp;ciente</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>¿Abandonar esta partida?</translation>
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
        <translation>¿Guardar esta partida antes de salir? Guardar sustituye la partida guardada.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Partida → Nueva partida vuelve a empezar, también en mitad de una partida: pregunta antes de abandonar una partida con fichas en el tablero. Salir pregunta si guardar una partida que aún no está guardada: Guardar conserva una sola partida, en lugar de la guardada antes. Vuestros nombres y la ayuda del ordenador se recuerdan para la próxima vez.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, última jugada</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Ver → Marcar la última jugada marca la última ficha colocada: automáticamente en las partidas contra el ordenador, siempre o nunca. Partida → Marcadores cuenta las victorias, derrotas y empates de cada pareja de jugadores, y de cada jugador contra cada nivel del ordenador.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>&amp;Marcadores</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>el ordenador en %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n victoria</numerusform>
            <numerusform>%n victorias</numerusform>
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
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contra</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>¿Reiniciar los marcadores? Se olvidarán todos.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Todavía no se ha contado ninguna partida.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Las partidas de cada jugador contra el de al lado, contadas para el jugador; las más recientes primero.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Los marcadores se guardan en «%1».</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Siempre</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>Marcar la ú&amp;ltima jugada</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Ofrecer &amp;tablas</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Rendirse</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 se rindió.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Esperando a %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 rechazó.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Tablas acordadas.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Conexión perdida.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Jugar en &amp;red…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>De&amp;jar de jugar en red</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>¿Rendirse en esta partida?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Rendirse</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Puerto: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Código de partida: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Únete a mi partida de Glimmora: elige Jugadores → Jugar en red… y rellena Unirse a una partida.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Tú juegas primero, yo segundo.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Tú juegas segundo, yo primero.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>O desde un terminal: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Jugar en red</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Alojar una partida</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Puerto donde alojar</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Juego pri&amp;mero</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Juego &amp;segundo</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Alojar</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Copiar invitación</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unirse a una partida</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Dirección del anfitrión</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Pu&amp;erto:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Puerto del anfitrión</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Código de par&amp;tida:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código de partida</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Esperando al otro jugador…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Conectando con el anfitrión…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Dile al otro jugador:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Juega primero; tú, segundo.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Juega segundo; tú, primero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>«%1» no es un puerto: un puerto es un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Escribe la dirección del anfitrión.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Escribe el código de partida que te dio el anfitrión.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>un mensaje vacío</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>un mensaje por encima del límite de 1 KiB</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>un mensaje de un tipo desconocido</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>un mensaje de longitud incorrecta</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>un saludo de otro programa</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>un saludo en otra versión del protocolo</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>un nombre que no es un nombre</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>un color que no existe</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>un jugador que no existe</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>una casilla que no existe</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>una petición de un tipo desconocido</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>una respuesta que no es ni sí ni no</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>una despedida por un motivo desconocido</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>un mensaje fuera de orden</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>una jugada fuera de turno</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>una jugada en una casilla ocupada</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>una posición inicial a la que no llega ninguna partida</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>una respuesta a ninguna pregunta</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>una segunda petición antes de responder a la primera</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>una petición de deshacer sin jugada que deshacer</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>un mensaje no permitido</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>El otro jugador ha dejado la partida.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>El anfitrión ya está jugando con otra persona: la partida está completa.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>El Glimmora del otro jugador habla otra versión del protocolo de red: los dos jugadores necesitan la misma versión.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>El Glimmora del otro jugador ha cortado la conexión: este lado envió un mensaje que no permite.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>El otro jugador ha cortado la conexión.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>«%1» no es un código de partida: un código de partida tiene 16 letras y cifras, como ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>Se perdió la conexión con el otro jugador: %1 La partida se queda en el tablero.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>El otro lado no saludó a tiempo.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>El Glimmora del otro jugador habla otra versión del protocolo de red (este habla la versión %1): los dos jugadores necesitan la misma versión.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>El anfitrión ofrece una partida desde una posición con la que este Glimmora no puede empezar.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Hace demasiado tiempo que no se sabe nada del otro jugador.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>El otro lado envió %1; la conexión se corta y el tablero queda igual.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 pide una partida nueva.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 ofrece tablas.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 pide deshacer su última jugada.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>una jugada o rendición después del final de la partida</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora no pudo unirse a la partida: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>El otro jugador ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>No se pudo establecer la conexión cifrada: el código de partida no es el del anfitrión, o el otro lado no es una partida de Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>La conexión ha fallado: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>El módulo TLS de este sistema (%1) no puede establecer la conexión cifrada con una clave precompartida que necesita una partida en red; instala OpenSSL (libssl3) y el módulo OpenSSL de Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>El anfitrión no completó la conexión cifrada a tiempo.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>El anfitrión no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>El anfitrión dejó de escuchar tras demasiados intentos con un código de partida incorrecto.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora no puede escuchar en el puerto %1 al otro jugador: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>«%1» no contiene marcadores: su primera línea no es «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>«%1» contiene marcadores de una versión más reciente del juego (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>«%1», línea %2: esto no es un marcador.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>«%1», línea %2: los marcadores de los mismos jugadores por segunda vez.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Los marcadores duran hasta que termine el programa.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 El archivo se deja como está y los marcadores duran hasta que termine el programa; Reiniciar lo sustituye.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Los ajustes empiezan con sus valores predeterminados y solo duran esta sesión.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>más de 64 KiB</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Archivo de ajustes «%1»: %2. No se usa en esta sesión: los ajustes empiezan con sus valores predeterminados y el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Los ajustes ocuparían más de 64 KiB.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>No se pudo crear la carpeta: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Carpeta de ajustes «%1»: %2 La elección solo dura esta sesión.</translation>
    </message>
</context>
</TS>
