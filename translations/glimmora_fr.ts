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
    <message>
        <source>%1, last move</source>
        <translation>%1, dernier coup</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Affichage → Marquer le dernier coup marque le dernier pion posé : automatiquement dans les parties contre l’ordinateur, toujours, ou jamais. Partie → Scores compte les victoires, défaites et nuls de chaque paire de joueurs, et de chaque joueur contre chaque niveau de l’ordinateur.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>Sc&amp;ores</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>l’ordinateur au niveau %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n victoire</numerusform>
            <numerusform>%n victoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n défaite</numerusform>
            <numerusform>%n défaites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n nul</numerusform>
            <numerusform>%n nuls</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contre</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Réinitialiser les scores ? Tous les scores seront oubliés.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Aucune partie n’a encore été comptée.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Les parties de chaque joueur contre celui d’à côté, comptées pour le joueur ; les plus récentes d’abord.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Les scores sont conservés dans « %1 ».</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Toujours</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>&amp;Marquer le dernier coup</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Proposer la &amp;nulle</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 abandonne.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>En attente de %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 refuse.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Nulle acceptée.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Connexion perdue.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Jouer en &amp;réseau…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Arrêter de jouer en réseau</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Abandonner et perdre cette partie ?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Code de partie : %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Rejoignez ma partie de Glimmora : choisissez Joueurs → Jouer en réseau… et remplissez Rejoindre une partie.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Vous jouez en premier, moi en second.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Vous jouez en second, moi en premier.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Ou depuis un terminal : %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Jouer en réseau</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Port d’hébergement</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Je joue en p&amp;remier</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Je joue en &amp;second</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Copier l’invitation</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Rejoindre une partie</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Adresse de l’hôte</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Port de l’hôte</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Co&amp;de de partie :</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code de partie</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Re&amp;joindre</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>En attente de l’autre joueur…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Connexion à l’hôte…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Dites à l’autre joueur :</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Il joue en premier, vous en second.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Il joue en second, vous en premier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>« %1 » n’est pas un port : un port est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Saisissez l’adresse de l’hôte.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Saisissez le code de partie que l’hôte vous a donné.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>un message vide</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>un message au-delà de la limite de 1 Kio</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>un message d’un type inconnu</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>un message de mauvaise longueur</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>un salut d’un autre programme</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>un salut dans une autre version du protocole</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>un nom qui n’en est pas un</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>une couleur qui n’existe pas</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>un joueur qui n’existe pas</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>une case qui n’existe pas</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>une demande d’un type inconnu</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>une réponse qui n’est ni oui ni non</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>un au revoir pour une raison inconnue</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>un message hors de son ordre</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>un coup joué hors de son tour</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>un coup sur une case occupée</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>une position de départ qu’aucune partie n’atteint</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>une réponse à aucune question</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>une seconde demande avant la réponse à la première</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>une demande d’annuler alors qu’il n’y a aucun coup à annuler</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>un message non autorisé</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>L’autre joueur a quitté la partie.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>L’hôte joue déjà avec quelqu’un d’autre : la partie est complète.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Le Glimmora de l’autre joueur parle une autre version du protocole réseau : les deux joueurs ont besoin de la même version.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Le Glimmora de l’autre joueur a mis fin à la connexion : ce côté a envoyé un message qu’il n’autorise pas.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>L’autre joueur a mis fin à la connexion.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>« %1 » n’est pas un code de partie : un code de partie compte 16 lettres et chiffres, comme ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>La connexion avec l’autre joueur est perdue : %1 La partie reste sur le plateau.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>L’autre côté n’a pas salué à temps.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Le Glimmora de l’autre joueur parle une autre version du protocole réseau (celui-ci parle la version %1) : les deux joueurs ont besoin de la même version.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>L’hôte propose une partie depuis une position par laquelle ce Glimmora ne peut pas commencer.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>L’autre joueur ne donne plus de nouvelles depuis trop longtemps.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>L’autre côté a envoyé %1 ; la connexion est terminée et le plateau reste inchangé.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 demande une nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 propose la nulle.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 demande à reprendre son dernier coup.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>un coup ou un abandon après la fin de la partie</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora n’a pas pu rejoindre la partie : %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>L’autre joueur a fermé la connexion.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>La connexion chiffrée n’a pas pu être établie : le code de partie n’est pas celui de l’hôte, ou l’autre côté n’est pas une partie de Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>La connexion a échoué : %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>Le module TLS de ce système (%1) ne sait pas établir la connexion chiffrée avec une clé prépartagée dont une partie en réseau a besoin ; installez OpenSSL (libssl3) et le module OpenSSL de Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>L’hôte n’a pas établi la connexion chiffrée à temps.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>L’hôte n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>L’hôte a cessé d’écouter après trop de tentatives avec un mauvais code de partie.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora ne peut pas écouter sur le port %1 pour l’autre joueur : %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>« %1 » ne contient pas de scores : sa première ligne n’est pas « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>« %1 » contient les scores d’une version plus récente du jeu (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>« %1 », ligne %2 : ce n’est pas un score.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>« %1 », ligne %2 : les scores des mêmes joueurs une seconde fois.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Les scores durent jusqu’à la fin du programme.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Le fichier reste tel quel, et les scores durent jusqu’à la fin du programme ; Réinitialiser le remplace.</translation>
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
