<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Не вдалося завантажити «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Не вдалося зберегти «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Не знайдено теки даних: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Не вдалося відкрити теку даних «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Не вдалося створити теку даних «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Не знайдено теки налаштувань: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Не вдалося завантажити «%1»: файл обрізано.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Не вдалося завантажити «%1»: обидва гравці мають однаковий колір.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 не є допустимим цілим числом</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Не вдається відкрити файл «%1».</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>зайнята</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>підказка</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Гравець1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Гравець2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Бот</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Книга дебютів «%1» пошкоджена: %2; комп’ютер грає далі без неї.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Не вдається прочитати книгу дебютів «%1»: %2; комп’ютер грає далі без неї.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Чотири в ряд у трьох вимірах, на кубі з 4 × 4 × 4 клітинок.

Ліцензія: GPL-3.0-or-later. Glimmora — вільна програма: ви можете поширювати та змінювати її на умовах GNU General Public License версії 3 або будь-якої пізнішої версії. Вона постачається без жодних гарантій.

Збережені ігри: Зберегти записує options.txt і abc.txt у теку, з якої запущено гру, %1, а Завантажити читає їх звідти.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>Про Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>панель налаштувань: кольори, перемикач підказок</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>заставка</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>шар 0 куба</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>шар 1 куба</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>шар 2 куба</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>шар 3 куба</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>рядок стану: чий хід, результат</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>зображення поруч із грою</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>бічна панель: імена та кольори</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>закрити програму</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>гравець 1, ім’я</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Ім’я гравця 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>гравець 2, ім’я</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Ім’я гравця 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>відкрити налаштування</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>закрити налаштування</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>гравець 1, наступний колір</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Наступний колір гравця 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>гравець 1, попередній колір</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Попередній колір гравця 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>гравець 2, наступний колір</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Наступний колір гравця 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>гравець 2, попередній колір</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Попередній колір гравця 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>зберегти гру</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>завантажити збережену гру</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>підказки: позначити клітинки, що завершують лінію</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>підказки комп’ютера вимкнені</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Підказки комп’ютера: вимк.</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>підказки комп’ютера увімкнені</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Підказки комп’ютера: увімк.</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>так</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>За&amp;вантажити</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>П&amp;ідказка</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Нала&amp;штування</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Два гравці</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>Комп’ютер — гравець &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>Комп’ютер — гравець &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Показувати &amp;лінії через клітинку</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;Про Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Г&amp;равці</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>шар %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>шар %1, ряд %2, стовпець %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>гравець %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Досвідчений</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильний</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Ідеальний</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Налаштування гри</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>Перемога: %1.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>Ходить %1.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Нічия </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Підказки комп’ютера: </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>Куб має 64 клітинки в чотирьох шарах 4 × 4. Вікно показує шари поруч, перший ліворуч; складені один на одний, вони утворюють куб із зображення.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Гравці ходять по черзі: клацання по порожній клітинці будь-якого шару ставить туди вашу фішку.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Перемагає той, хто першим вишикує чотири фішки в пряму лінію: уздовж ряду, стовпця чи діагоналі одного шару або крізь усі чотири шари, прямо вниз чи навскіс, як червона лінія.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Заповнений куб без такої лінії — нічия. Підказка позначає кожну порожню клітинку, що завершує лінію з трьох; Скасувати повертає ходи.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Щоб простежити лінії крізь шари, виберіть Вигляд → Показувати лінії через клітинку: кожна лінія через клітинку під вказівником обводиться на всіх чотирьох шарах.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Без миші: стрілки рухають курсор у межах шару, Page Up і Page Down або 1–4 переходять на інший шар, а Пробіл чи Enter ставлять туди вашу фішку.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>зберіг виграш</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>упустив виграш</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>знайшов виграш</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>виграшу немає ні до, ні після</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Гру закінчено.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Аналіз…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Гравець %1 виграє щонайбільше за %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>за відведений час форсованого виграшу не знайдено</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Найкращий хід: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Ходи партії</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, запропоновано</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Гра → Запропонувати хід (Shift+H) обводить рамкою хід комп’ютера для гравця, чий зараз хід, до наступного клацання. Гра → Аналіз відкриває панель поруч із дошкою: хто може форсувати виграш із цієї позиції та найкращий хід, обведений на дошці, і кожен хід партії з тим, що він зробив із виграшем свого гравця: зберіг виграш, упустив виграш, знайшов виграш або невідомо, якщо комп’ютер не встиг це довести. Виберіть хід у списку, щоб побачити його позицію; комп’ютер чекає там, доки ви не клацнете по дошці або не виберете «Продовжити».</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Запро&amp;понувати хід</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Аналіз</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Зберегти партію як</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Записи партій</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Відкрити партію</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Не вдалося зберегти запис партії %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Не вдалося відкрити запис партії %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Гра → Зберегти як… зберігає всю партію, з іменами, гравцями й кожним ходом, в окремий файл; Гра → Відкрити… продовжує її з того місця, де вона зупинилася, зі скасуванням і повтором її ходів. Нещодавні показує останні п’ять.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Зберегти &amp;як…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Відкрити…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Нещодавн&amp;і</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Покинути цю партію?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Покинути</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Зберегти цю партію перед виходом? Збереження замінить збережену партію.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Гра → Нова гра починає знову, навіть посеред партії: перш ніж покинути партію з фішками на дошці, вона питає. Вихід питає, чи зберегти ще не збережену партію: «Зберегти» зберігає одну партію замість збереженої раніше. Ваші імена й підказки комп’ютера запам’ятовуються до наступного разу.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, останній хід</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Вигляд → Позначати останній хід позначає останню поставлену фішку: автоматично в партіях проти комп’ютера, завжди або ніколи. Гра → Рахунок рахує перемоги, поразки й нічиї кожної пари гравців і кожного гравця проти кожного рівня комп’ютера.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>Ра&amp;хунок</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без імені)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>комп’ютер на рівні «%1»</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n перемога</numerusform>
            <numerusform>%n перемоги</numerusform>
            <numerusform>%n перемог</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n поразка</numerusform>
            <numerusform>%n поразки</numerusform>
            <numerusform>%n поразок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n нічия</numerusform>
            <numerusform>%n нічиї</numerusform>
            <numerusform>%n нічиїх</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Проти</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Партії</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Скинути</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Скинути рахунок? Усі результати буде забуто.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Ще жодну партію не зараховано.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Партії кожного гравця проти сусіднього, зараховані гравцеві; новіші першими.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Рахунок зберігається в «%1».</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматично</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Завжди</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Ніколи</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>&amp;Позначати останній хід</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Запропонувати &amp;нічию</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>З&amp;датися</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 здається.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Чекаємо: %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1: відмова.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Нічия за згодою.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Зв’язок втрачено.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Грати через &amp;мережу…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Завершити гру через мережу</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Здатися в цій партії?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Здатися</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Адреса: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Порт: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Код приєднання: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Приєднуйтеся до моєї гри Glimmora: оберіть Гравці → Грати через мережу… і заповніть «Приєднатися до гри».</translation>
    </message>
    <message>
        <source>or</source>
        <translation>або</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Ви ходите першим, я другим.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Ви ходите другим, я першим.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Або з термінала: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Грати через мережу</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Створити гру</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Порт:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Порт для гри</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Ходжу п&amp;ершим</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Ходжу &amp;другим</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Копіювати запрошення</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Скас&amp;увати</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Приєднатися до гри</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Адреса:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Адреса хоста</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>По&amp;рт:</translation>
    </message>
    <message>
        <source>Host&apos;s port</source>
        <translation>Порт хоста</translation>
    </message>
    <message>
        <source>Join co&amp;de:</source>
        <translation>Код пр&amp;иєднання:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Код приєднання</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Приєднатис&amp;я</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Очікування іншого гравця…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Підключення до хоста…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Скажіть іншому гравцеві:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Він ходить першим, ви другим.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Він ходить другим, ви першим.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>«%1» — не порт: порт — це число від 1 до 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Введіть адресу хоста.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Введіть код приєднання, який дав хост.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>порожнє повідомлення</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>повідомлення понад межу в 1 КіБ</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>повідомлення невідомого виду</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>повідомлення хибної довжини</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>привітання від іншої програми</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>привітання в іншій версії протоколу</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>ім’я, яке не є ім’ям</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>колір, якого немає</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>гравця, якого немає</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>клітинку, якої немає</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>запит невідомого виду</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>відповідь, яка ні «так», ні «ні»</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>прощання з невідомої причини</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>повідомлення не за порядком</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>хід не в свою чергу</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>хід на зайняту клітинку</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>початкову позицію, до якої не доходить жодна партія</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>відповідь на жодне запитання</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>другий запит до відповіді на перший</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>запит скасувати хід, коли скасовувати нічого</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>недозволене повідомлення</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Інший гравець покинув гру.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>Хост уже грає з кимось іншим: гра заповнена.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Glimmora іншого гравця розмовляє іншою версією мережевого протоколу: обом гравцям потрібна однакова версія.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Glimmora іншого гравця розірвала з’єднання: ця сторона надіслала повідомлення, якого вона не допускає.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>Інший гравець розірвав з’єднання.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>«%1» — не код приєднання: код приєднання має 16 літер і цифр, наприклад ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>З’єднання з іншим гравцем втрачено: %1 Партія лишається на дошці.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>Інша сторона не привіталася вчасно.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Glimmora іншого гравця розмовляє іншою версією мережевого протоколу (ця розмовляє версією %1): обом гравцям потрібна однакова версія.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>Хост пропонує партію з позиції, з якої ця Glimmora почати не може.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>Від іншого гравця занадто довго нічого немає.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>Інша сторона надіслала %1; з’єднання розірвано, дошка не змінилася.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 пропонує нову гру.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 пропонує нічию.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 просить скасувати свій останній хід.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>хід або здачу після кінця партії</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora не вдалося приєднатися до гри: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>Інший гравець закрив з’єднання.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Не вдалося встановити зашифроване з’єднання: код приєднання не від цього хоста, або на іншій стороні не Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>Не вдалося з’єднатися: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>TLS-модуль цієї системи (%1) не може встановити зашифроване з’єднання зі спільним наперед ключем, потрібне для гри через мережу; установіть OpenSSL (libssl3) і модуль OpenSSL для Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>Хост не завершив зашифроване з’єднання вчасно.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Хост не відповів вчасно.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>Хост перестав чекати на з’єднання після забагатьох спроб із хибним кодом.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora не може чекати на іншого гравця на порту %1: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>У «%1» немає рахунку: перший рядок не «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>У «%1» рахунок новішої версії гри (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>«%1», рядок %2: це не результат.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>«%1», рядок %2: результати тих самих гравців удруге.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Рахунок діє до закриття програми.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Файл лишається як є, а рахунок діє до закриття програми; «Скинути» замінює його.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Налаштування починаються зі значень за замовчуванням і діють лише в цьому запуску.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>більший за 64 КіБ</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Файл налаштувань «%1»: %2. У цьому запуску він не використовується: налаштування починаються зі значень за замовчуванням, а файл лишається як є.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Налаштування зайняли б понад 64 КіБ.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Не вдалося створити теку: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Тека налаштувань «%1»: %2 Вибір діє лише в цьому запуску.</translation>
    </message>
</context>
</TS>
