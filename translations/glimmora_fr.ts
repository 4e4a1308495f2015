<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Impossible de charger « %1 » : %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Dossier de données introuvable : %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir le dossier de données « %1 » : %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer le dossier de données « %1 » : %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Dossier de configuration introuvable : %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Impossible de charger « %1 » : le fichier est tronqué.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Impossible de charger « %1 » : les deux joueurs ont la même couleur.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossible d’ouvrir le fichier « %1 ».</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>occupée</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>indice</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordi</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Le livre d’ouvertures « %1 » est abîmé : %2 ; l’ordinateur joue sans lui.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Le livre d’ouvertures « %1 » est illisible : %2 ; l’ordinateur joue sans lui.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Quatre en ligne en trois dimensions, sur un cube de 4 × 4 × 4 cases.

Licence : GPL-3.0-or-later. Glimmora est un logiciel libre : vous pouvez le partager et le modifier selon les termes de la Licence publique générale GNU, version 3 ou toute version ultérieure. Il est fourni sans aucune garantie.

Parties enregistrées : Enregistrer écrit options.txt et abc.txt dans le dossier où le jeu est lancé, %1, et Charger les y relit.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>À propos de Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>panneau des réglages : couleurs, interrupteur de l’aide</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>bannière du titre</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>niveau 0 du cube</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>niveau 1 du cube</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>niveau 2 du cube</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>niveau 3 du cube</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>ligne d’état : à qui de jouer, le résultat</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>l’image à côté du jeu</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>panneau latéral : noms et couleurs</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>fermer le programme</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>joueur 1, nom</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Nom du joueur 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>joueur 2, nom</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Nom du joueur 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>ouvrir les réglages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>fermer les réglages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>joueur 1, couleur suivante</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Couleur suivante du joueur 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>joueur 1, couleur précédente</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Couleur précédente du joueur 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>joueur 2, couleur suivante</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Couleur suivante du joueur 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>joueur 2, couleur précédente</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Couleur précédente du joueur 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>enregistrer la partie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>charger la partie enregistrée</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>indices : marquer les cases qui complètent une ligne</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>aide de l’ordinateur désactivée</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Aide de l’ordinateur : désactivée</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>aide de l’ordinateur activée</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Aide de l’ordinateur : activée</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Deux joueurs</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>L’ordinateur est le joueur &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>L’ordinateur est le joueur &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Afficher les &amp;lignes passant par une case</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>À &amp;propos de Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Le cube</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>niveau %1, rangée %2, colonne %3 : %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Réglages du jeu</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>%1 a gagné.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Match nul </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Aide de l’ordinateur : </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>Le cube compte 64 cases réparties en quatre niveaux de 4 × 4. La fenêtre montre les niveaux côte à côte, le premier à gauche ; empilés, ils forment le cube de l’image.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Les joueurs jouent à tour de rôle : un clic sur une case vide de n’importe quel niveau y pose votre pion.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Le premier à aligner quatre pions gagne : sur une rangée, une colonne ou une diagonale d’un niveau, ou à travers les quatre niveaux, tout droit vers le bas ou en biais comme la ligne rouge.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Un cube plein sans alignement est un match nul. Indice marque chaque case vide qui complète une ligne de trois ; Annuler reprend des coups.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Pour suivre les lignes à travers les niveaux, choisissez Affichage → Afficher les lignes passant par une case : chaque ligne qui passe par la case sous le pointeur est entourée sur les quatre niveaux.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Sans souris : les flèches déplacent un curseur dans un niveau, Page précédente et Page suivante ou 1 à 4 changent de niveau, et Espace ou Entrée y pose votre pion.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>a gardé le gain</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>a laissé filer le gain</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>a trouvé le gain</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>pas de gain avant ni après</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Le joueur %1 gagne en %2 au plus</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>aucun gain forcé trouvé dans le temps imparti</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Meilleur coup : %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Les coups de la partie</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, suggéré</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Partie → Suggérer un coup (Maj+H) encadre le coup de l’ordinateur pour le joueur dont c’est le tour, jusqu’au clic suivant. Partie → Analyser ouvre un volet à côté du plateau : qui peut forcer le gain depuis la position et le meilleur coup, encadré sur le plateau, et chaque coup de la partie avec ce qu’il a fait du gain de son joueur : a gardé le gain, a laissé filer le gain, a trouvé le gain, ou inconnu là où l’ordinateur n’a pas pu le prouver à temps. Choisissez un coup dans la liste pour voir sa position ; l’ordinateur attend là jusqu’à ce que vous cliquiez sur le plateau ou choisissiez Reprendre.</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>&amp;Suggérer un coup</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>A&amp;nalyser</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Impossible d’enregistrer la partie %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Impossible d’ouvrir la partie %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Partie → Enregistrer sous… garde toute la partie, avec les noms, les joueurs et chaque coup, dans un fichier à elle ; Partie → Ouvrir… la reprend là où elle s’était arrêtée, avec Annuler et Rétablir à travers ses coups. Ouvrir un fichier récent liste les cinq derniers.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Abandonner cette partie ?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Enregistrer cette partie avant de quitter ? L’enregistrement remplace la partie enregistrée.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Partie → Nouvelle partie recommence, même au milieu d’une partie : elle demande avant d’abandonner une partie qui a des pions sur le plateau. Quitter demande s’il faut enregistrer une partie qui ne l’est pas encore : Enregistrer garde une seule partie, à la place de celle enregistrée avant. Vos noms et l’aide de l’ordinateur sont retenus pour la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Les réglages reprennent leurs valeurs par défaut et ne valent que pour cette session.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>plus de 64 Kio</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Fichier de réglages « %1 » : %2. Il n’est pas utilisé pour cette session : les réglages reprennent leurs valeurs par défaut et le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Les réglages dépasseraient 64 Kio.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Impossible de créer le dossier : %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Dossier de réglages « %1 » : %2 Ce choix ne vaut que pour cette session.</translation>
    </message>
</context>
</TS>
