<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.

The players take turns: a press on an empty cell of any layer puts your piece there.

Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.

A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.

To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.

Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
