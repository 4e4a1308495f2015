<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FileErrors</name>
    <message>
        <source>Could not load &quot;%1&quot;: %2.</source>
        <translation>Не удалось загрузить «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the data folder: %1.</source>
        <translation>Не найдена папка данных: %1.</translation>
    </message>
    <message>
        <source>Could not enter the data folder &quot;%1&quot;: %2.</source>
        <translation>Не удалось открыть папку данных «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not make the data folder &quot;%1&quot;: %2.</source>
        <translation>Не удалось создать папку данных «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not find the configuration folder: %1.</source>
        <translation>Не найдена папка настроек: %1.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: the file is cut short.</source>
        <translation>Не удалось загрузить «%1»: файл обрезан.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;: both players have the same colour.</source>
        <translation>Не удалось загрузить «%1»: у обоих игроков один и тот же цвет.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, as its speakers write it in a menu of languages (&quot;Deutsch&quot;, &quot;Português (Brasil)&quot;).</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>StrToInt</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Не удаётся открыть файл «%1».</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>taken</source>
        <translation>занята</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Бот</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; is damaged: %2; the computer plays on without it.</source>
        <translation>Книга дебютов «%1» повреждена: %2; компьютер играет дальше без неё.</translation>
    </message>
    <message>
        <source>The opening book &quot;%1&quot; cannot be read: %2; the computer plays on without it.</source>
        <translation>Не удаётся прочитать книгу дебютов «%1»: %2; компьютер играет дальше без неё.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.

Licence: GPL-3.0-or-later. Glimmora is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version. It comes with no warranty.

Saved games: Save writes options.txt and abc.txt into the folder the game runs in, %1, and Load reads them from there.</source>
        <translation>Четыре в ряд в трёх измерениях, на кубе из 4 × 4 × 4 клеток.

Лицензия: GPL-3.0-or-later. Glimmora — свободная программа: вы можете распространять и изменять её на условиях GNU General Public License версии 3 или любой более поздней версии. Она предоставляется без каких-либо гарантий.

Сохранённые игры: Сохранить записывает options.txt и abc.txt в папку, из которой запущена игра, %1, а Загрузить читает их оттуда.</translation>
    </message>
    <message>
        <source>About Glimmora</source>
        <translation>О программе Glimmora</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>settings panel: colour swatches, help switch</source>
        <translation>панель настроек: цвета, переключатель подсказок</translation>
    </message>
    <message>
        <source>title banner</source>
        <translation>заставка</translation>
    </message>
    <message>
        <source>layer 0 of the cube</source>
        <translation>слой 0 куба</translation>
    </message>
    <message>
        <source>layer 1 of the cube</source>
        <translation>слой 1 куба</translation>
    </message>
    <message>
        <source>layer 2 of the cube</source>
        <translation>слой 2 куба</translation>
    </message>
    <message>
        <source>layer 3 of the cube</source>
        <translation>слой 3 куба</translation>
    </message>
    <message>
        <source>status line: whose turn it is, the result</source>
        <translation>строка состояния: чей ход, результат</translation>
    </message>
    <message>
        <source>the picture beside the game</source>
        <translation>картинка рядом с игрой</translation>
    </message>
    <message>
        <source>side panel: names and colour swatches</source>
        <translation>боковая панель: имена и цвета</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>новая игра</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>close the program</source>
        <translation>закрыть программу</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>player 1, name</source>
        <translation>игрок 1, имя</translation>
    </message>
    <message>
        <source>Player 1&apos;s name</source>
        <translation>Имя игрока 1</translation>
    </message>
    <message>
        <source>player 2, name</source>
        <translation>игрок 2, имя</translation>
    </message>
    <message>
        <source>Player 2&apos;s name</source>
        <translation>Имя игрока 2</translation>
    </message>
    <message>
        <source>open the settings screen</source>
        <translation>открыть настройки</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>close the settings screen</source>
        <translation>закрыть настройки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>player 1, colour up</source>
        <translation>игрок 1, следующий цвет</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour up</source>
        <translation>Следующий цвет игрока 1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>player 1, colour down</source>
        <translation>игрок 1, предыдущий цвет</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour down</source>
        <translation>Предыдущий цвет игрока 1</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>player 2, colour up</source>
        <translation>игрок 2, следующий цвет</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour up</source>
        <translation>Следующий цвет игрока 2</translation>
    </message>
    <message>
        <source>player 2, colour down</source>
        <translation>игрок 2, предыдущий цвет</translation>
    </message>
    <message>
        <source>Player 2&apos;s colour down</source>
        <translation>Предыдущий цвет игрока 2</translation>
    </message>
    <message>
        <source>save the game</source>
        <translation>сохранить игру</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>load the saved game</source>
        <translation>загрузить сохранённую игру</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>hints: mark the cells that complete a line</source>
        <translation>подсказки: отметить клетки, которые завершают линию</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>computer help off</source>
        <translation>подсказки компьютера выключены</translation>
    </message>
    <message>
        <source>Computer help: off</source>
        <translation>Подсказки компьютера: выкл.</translation>
    </message>
    <message>
        <source>is off</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>computer help on</source>
        <translation>подсказки компьютера включены</translation>
    </message>
    <message>
        <source>Computer help: on</source>
        <translation>Подсказки компьютера: вкл.</translation>
    </message>
    <message>
        <source>is on</source>
        <translation>да</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Загрузить</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Подс&amp;казка</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Н&amp;астройки</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Два игрока</translation>
    </message>
    <message>
        <source>The computer plays player &amp;2</source>
        <translation>Компьютер — игрок &amp;2</translation>
    </message>
    <message>
        <source>The computer plays player &amp;1</source>
        <translation>Компьютер — игрок &amp;1</translation>
    </message>
    <message>
        <source>Show the &amp;lines through a cell</source>
        <translation>Показывать &amp;линии через клетку</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About Glimmora</source>
        <translation>&amp;О программе Glimmora</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>И&amp;гроки</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>The cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>слой %1</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3: %4</source>
        <translation>слой %1, ряд %2, столбец %3: %4</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>игрок %1</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Опытный</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Идеальный</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Настройки игры</translation>
    </message>
    <message>
        <source>%1 is the winner.</source>
        <translation>Победа: %1.</translation>
    </message>
    <message>
        <source>%1 is on the turn.</source>
        <translation>Ходит %1.</translation>
    </message>
    <message>
        <source> Drawn </source>
        <translation> Ничья </translation>
    </message>
    <message>
        <source>The computer help </source>
        <translation>Подсказки компьютера: </translation>
    </message>
    <message>
        <source>The cube has 64 cells in four layers of 4 × 4. The window shows the layers side by side, the first on the left; stacked, they make the cube in the picture.</source>
        <translation>В кубе 64 клетки в четырёх слоях 4 × 4. Окно показывает слои рядом, первый слева; сложенные друг на друга, они образуют куб с картинки.</translation>
    </message>
    <message>
        <source>The players take turns: a press on an empty cell of any layer puts your piece there.</source>
        <translation>Игроки ходят по очереди: щелчок по пустой клетке любого слоя ставит туда вашу фишку.</translation>
    </message>
    <message>
        <source>Whoever first has four pieces in a straight line wins: along a row, a column or a diagonal of one layer, or through all four layers, straight down or slanting like the red line.</source>
        <translation>Побеждает тот, кто первым выстроит четыре фишки в прямую линию: вдоль ряда, столбца или диагонали одного слоя либо сквозь все четыре слоя, прямо вниз или наискосок, как красная линия.</translation>
    </message>
    <message>
        <source>A full cube without such a line is a draw. Hint marks every empty cell that completes a line of three; Undo takes moves back.</source>
        <translation>Заполненный куб без такой линии — ничья. Подсказка отмечает каждую пустую клетку, которая завершает линию из трёх; Отменить возвращает ходы.</translation>
    </message>
    <message>
        <source>To follow the lines through the layers, choose View → Show the lines through a cell: every line through the cell under the pointer is outlined on all four layers.</source>
        <translation>Чтобы проследить линии сквозь слои, выберите Вид → Показывать линии через клетку: каждая линия через клетку под указателем обводится на всех четырёх слоях.</translation>
    </message>
    <message>
        <source>Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page Down or 1 to 4 to another layer, and Space or Enter puts your piece there.</source>
        <translation>Без мыши: стрелки двигают курсор внутри слоя, Page Up и Page Down или 1–4 переходят на другой слой, а Пробел или Enter ставят туда вашу фишку.</translation>
    </message>
    <message>
        <source>kept the win</source>
        <translation>сохранил выигрыш</translation>
    </message>
    <message>
        <source>let the win go</source>
        <translation>упустил выигрыш</translation>
    </message>
    <message>
        <source>found the win</source>
        <translation>нашёл выигрыш</translation>
    </message>
    <message>
        <source>no win before or after</source>
        <translation>выигрыша нет ни до, ни после</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>Analysing…</source>
        <translation>Анализ…</translation>
    </message>
    <message>
        <source>Player %1 wins in at most %2</source>
        <translation>Игрок %1 выигрывает не более чем за %2</translation>
    </message>
    <message>
        <source>no forced win found within the budget</source>
        <translation>за отведённое время форсированный выигрыш не найден</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Лучший ход: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>The game&apos;s moves</source>
        <translation>Ходы партии</translation>
    </message>
    <message>
        <source>%1, suggested</source>
        <translation>%1, предложен</translation>
    </message>
    <message>
        <source>Game → Suggest a move (Shift+H) frames the computer&apos;s move for the player to move until the next press. Game → Analyse opens a pane beside the board: who can force a win from the position and the best move, framed on the board, and each move of the game with what it did to its player&apos;s win: kept the win, let the win go, found the win, or unknown where the computer could not prove it in time. Choose a move in the list to see its position; the computer waits there until you press on the board or choose Resume.</source>
        <translation>Игра → Предложить ход (Shift+H) обводит рамкой ход компьютера для игрока, чей сейчас ход, до следующего щелчка. Игра → Анализ открывает панель рядом с доской: кто может форсировать выигрыш из этой позиции и лучший ход, обведённый на доске, и каждый ход партии с тем, что он сделал с выигрышем своего игрока: сохранил выигрыш, упустил выигрыш, нашёл выигрыш или неизвестно, если компьютер не успел это доказать. Выберите ход в списке, чтобы увидеть его позицию; компьютер ждёт там, пока вы не щёлкнете по доске или не выберете «Продолжить».</translation>
    </message>
    <message>
        <source>Su&amp;ggest a move</source>
        <translation>Пред&amp;ложить ход</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Анализ</translation>
    </message>
    <message>
        <source>Save the game as</source>
        <translation>Сохранить партию как</translation>
    </message>
    <message>
        <source>Game records</source>
        <translation>Записи партий</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Открыть партию</translation>
    </message>
    <message>
        <source>Could not save the game record %1</source>
        <translation>Не удалось сохранить запись партии %1</translation>
    </message>
    <message>
        <source>Could not open the game record %1</source>
        <translation>Не удалось открыть запись партии %1</translation>
    </message>
    <message>
        <source>Game → Save as… keeps the whole game, with the names, the players and every move, in a file of its own; Game → Open… takes it up again where it stopped, with Undo and Redo through its moves. Open recent lists the last five.</source>
        <translation>Игра → Сохранить как… сохраняет всю партию, с именами, игроками и каждым ходом, в отдельный файл; Игра → Открыть… продолжает её с того места, где она остановилась, с отменой и повтором по её ходам. Недавние показывает последние пять.</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>О&amp;ткрыть…</translation>
    </message>
    <message>
        <source>Open re&amp;cent</source>
        <translation>Недавн&amp;ие</translation>
    </message>
    <message>
        <source>Abandon this game?</source>
        <translation>Бросить эту партию?</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Бросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save this game before quitting? Saving replaces the saved game.</source>
        <translation>Сохранить эту партию перед выходом? Сохранение заменит сохранённую партию.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Game → New game begins again, also in the middle of a game: it asks before it abandons a game with pieces on the board. Quit asks whether to save a game that is not saved yet: Save keeps one game, in place of the one saved before. Your names and the computer help are remembered for the next time.</source>
        <translation>Игра → Новая игра начинает заново, даже посреди партии: прежде чем бросить партию с фишками на доске, она спрашивает. Выход спрашивает, сохранить ли ещё не сохранённую партию: «Сохранить» хранит одну партию вместо сохранённой раньше. Ваши имена и подсказки компьютера запоминаются до следующего раза.</translation>
    </message>
    <message>
        <source>%1, last move</source>
        <translation>%1, последний ход</translation>
    </message>
    <message>
        <source>View → Mark the last move marks the last piece placed: automatically in games against the computer, or always, or never. Game → Scores counts the wins, losses and draws of each pair of players, and of each player against each strength of the computer.</source>
        <translation>Вид → Отмечать последний ход отмечает последнюю поставленную фишку: автоматически в партиях против компьютера, всегда или никогда. Игра → Счёт считает победы, поражения и ничьи каждой пары игроков и каждого игрока против каждого уровня компьютера.</translation>
    </message>
    <message>
        <source>Scor&amp;es</source>
        <translation>&amp;Счёт</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>the computer at %1</source>
        <translation>компьютер на уровне «%1»</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n win</source>
        <comment>%n wins</comment>
        <translation>
            <numerusform>%n победа</numerusform>
            <numerusform>%n победы</numerusform>
            <numerusform>%n побед</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss</source>
        <comment>%n losses</comment>
        <translation>
            <numerusform>%n поражение</numerusform>
            <numerusform>%n поражения</numerusform>
            <numerusform>%n поражений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw</source>
        <comment>%n draws</comment>
        <translation>
            <numerusform>%n ничья</numerusform>
            <numerusform>%n ничьи</numerusform>
            <numerusform>%n ничьих</numerusform>
        </translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Против</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Партии</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>Reset the scores? Every score is forgotten.</source>
        <translation>Сбросить счёт? Все результаты будут забыты.</translation>
    </message>
    <message>
        <source>No game has been counted yet.</source>
        <translation>Ещё ни одна партия не засчитана.</translation>
    </message>
    <message>
        <source>The games of each player against the one beside, counted for the player; the latest first.</source>
        <translation>Партии каждого игрока против соседнего, засчитанные игроку; новые первыми.</translation>
    </message>
    <message>
        <source>The scores are kept in &quot;%1&quot;.</source>
        <translation>Счёт хранится в «%1».</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматически</translation>
    </message>
    <message>
        <source>O&amp;n</source>
        <translation>&amp;Всегда</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Никогда</translation>
    </message>
    <message>
        <source>&amp;Mark the last move</source>
        <translation>&amp;Отмечать последний ход</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>Предложить &amp;ничью</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>С&amp;даться</translation>
    </message>
    <message>
        <source>%1 resigned.</source>
        <translation>%1 сдаётся.</translation>
    </message>
    <message>
        <source>Waiting for %1.</source>
        <translation>Ждём: %1.</translation>
    </message>
    <message>
        <source>%1 declined.</source>
        <translation>%1 отказывается.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Ничья по согласию.</translation>
    </message>
    <message>
        <source>Connection lost.</source>
        <translation>Связь потеряна.</translation>
    </message>
    <message>
        <source>Play over the &amp;network…</source>
        <translation>Играть по &amp;сети…</translation>
    </message>
    <message>
        <source>&amp;Stop playing over the network</source>
        <translation>&amp;Закончить игру по сети</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>Сдаться в этой партии?</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Сдаться</translation>
    </message>
</context>
<context>
    <name>TNetworkDialog</name>
    <message>
        <source>Address: %1</source>
        <translation>Адрес: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Порт: %1</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Код подключения: %1</translation>
    </message>
    <message>
        <source>Join my game of Glimmora: choose Players → Play over the network… and fill in Join a game.</source>
        <translation>Присоединяйтесь к моей игре Glimmora: выберите Игроки → Играть по сети… и заполните «Присоединиться к игре».</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>You play first, I play second.</source>
        <translation>Вы ходите первым, я вторым.</translation>
    </message>
    <message>
        <source>You play second, I play first.</source>
        <translation>Вы ходите вторым, я первым.</translation>
    </message>
    <message>
        <source>Or from a terminal: %1</source>
        <translation>Или из терминала: %1</translation>
    </message>
    <message>
        <source>Play over the network</source>
        <translation>Играть по сети</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Создать игру</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Порт:</translation>
    </message>
    <message>
        <source>Port to host on</source>
        <translation>Порт для игры</translation>
    </message>
    <message>
        <source>I play &amp;first</source>
        <translation>Хожу п&amp;ервым</translation>
    </message>
    <message>
        <source>I play &amp;second</source>
        <translation>Хожу &amp;вторым</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Копировать приглашение</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Присоединиться к игре</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Адрес:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <translation>Адрес хоста</translation>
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
        <translation>Код по&amp;дключения:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Код подключения</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Присоедин&amp;иться</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>Ожидание другого игрока…</translation>
    </message>
    <message>
        <source>Connecting to the host…</source>
        <translation>Подключение к хосту…</translation>
    </message>
    <message>
        <source>Tell the other player:</source>
        <translation>Сообщите другому игроку:</translation>
    </message>
    <message>
        <source>They play first, you play second.</source>
        <translation>Он ходит первым, вы вторым.</translation>
    </message>
    <message>
        <source>They play second, you play first.</source>
        <translation>Он ходит вторым, вы первым.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: a port is a number from 1 to 65535.</source>
        <translation>«%1» — не порт: порт — это число от 1 до 65535.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address.</source>
        <translation>Введите адрес хоста.</translation>
    </message>
    <message>
        <source>Type the join code the host gave you.</source>
        <translation>Введите код подключения, который дал хост.</translation>
    </message>
</context>
<context>
    <name>TNetworkGame</name>
    <message>
        <source>an empty message</source>
        <translation>пустое сообщение</translation>
    </message>
    <message>
        <source>a message over the limit of 1 KiB</source>
        <translation>сообщение больше предела в 1 КиБ</translation>
    </message>
    <message>
        <source>a message of an unknown kind</source>
        <translation>сообщение неизвестного вида</translation>
    </message>
    <message>
        <source>a message of the wrong length</source>
        <translation>сообщение неверной длины</translation>
    </message>
    <message>
        <source>a greeting from another program</source>
        <translation>приветствие от другой программы</translation>
    </message>
    <message>
        <source>a greeting in another version of the protocol</source>
        <translation>приветствие в другой версии протокола</translation>
    </message>
    <message>
        <source>a name that is not a name</source>
        <translation>имя, которое не является именем</translation>
    </message>
    <message>
        <source>a colour that does not exist</source>
        <translation>несуществующий цвет</translation>
    </message>
    <message>
        <source>a player that does not exist</source>
        <translation>несуществующего игрока</translation>
    </message>
    <message>
        <source>a cell that does not exist</source>
        <translation>несуществующую клетку</translation>
    </message>
    <message>
        <source>a request of an unknown kind</source>
        <translation>запрос неизвестного вида</translation>
    </message>
    <message>
        <source>an answer that is neither yes nor no</source>
        <translation>ответ, который ни «да», ни «нет»</translation>
    </message>
    <message>
        <source>a goodbye for an unknown reason</source>
        <translation>прощание по неизвестной причине</translation>
    </message>
    <message>
        <source>a message out of order</source>
        <translation>сообщение не по порядку</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>ход не в свою очередь</translation>
    </message>
    <message>
        <source>a move on a taken cell</source>
        <translation>ход на занятую клетку</translation>
    </message>
    <message>
        <source>a start position that no game reaches</source>
        <translation>начальную позицию, до которой не доходит ни одна партия</translation>
    </message>
    <message>
        <source>an answer to no question</source>
        <translation>ответ ни на какой вопрос</translation>
    </message>
    <message>
        <source>a second request before the first was answered</source>
        <translation>второй запрос до ответа на первый</translation>
    </message>
    <message>
        <source>a request to undo with no move to undo</source>
        <translation>запрос отменить ход, когда отменять нечего</translation>
    </message>
    <message>
        <source>a message that is not allowed</source>
        <translation>недопустимое сообщение</translation>
    </message>
    <message>
        <source>The other player left the game.</source>
        <translation>Другой игрок покинул игру.</translation>
    </message>
    <message>
        <source>The host is already playing with someone else: the game is full.</source>
        <translation>Хост уже играет с кем-то другим: игра заполнена.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol: both players need the same version.</source>
        <translation>Glimmora другого игрока говорит на другой версии сетевого протокола: обоим игрокам нужна одна и та же версия.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora ended the connection: this side sent a message it does not allow.</source>
        <translation>Glimmora другого игрока разорвала соединение: эта сторона отправила сообщение, которое она не допускает.</translation>
    </message>
    <message>
        <source>The other player ended the connection.</source>
        <translation>Другой игрок разорвал соединение.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no join code: a join code has 16 letters and digits, like ABCD EFGH IJKL MNOP.</source>
        <translation>«%1» — не код подключения: в коде подключения 16 букв и цифр, например ABCD EFGH IJKL MNOP.</translation>
    </message>
    <message>
        <source>The connection to the other player was lost: %1 The game stays on the board.</source>
        <translation>Соединение с другим игроком потеряно: %1 Партия остаётся на доске.</translation>
    </message>
    <message>
        <source>The other side did not greet in time.</source>
        <translation>Другая сторона не поздоровалась вовремя.</translation>
    </message>
    <message>
        <source>The other player&apos;s Glimmora speaks another version of the network protocol (this one speaks version %1): both players need the same version.</source>
        <translation>Glimmora другого игрока говорит на другой версии сетевого протокола (эта говорит на версии %1): обоим игрокам нужна одна и та же версия.</translation>
    </message>
    <message>
        <source>The host offers a game from a position this Glimmora cannot begin at.</source>
        <translation>Хост предлагает партию с позиции, с которой эта Glimmora начать не может.</translation>
    </message>
    <message>
        <source>The other player has not been heard from for too long.</source>
        <translation>От другого игрока слишком долго ничего нет.</translation>
    </message>
    <message>
        <source>The other side sent %1; the connection is ended and the board is unchanged.</source>
        <translation>Другая сторона прислала %1; соединение разорвано, доска не изменилась.</translation>
    </message>
    <message>
        <source>%1 asks for a new game.</source>
        <translation>%1 предлагает новую партию.</translation>
    </message>
    <message>
        <source>%1 offers a draw.</source>
        <translation>%1 предлагает ничью.</translation>
    </message>
    <message>
        <source>%1 asks to take back their last move.</source>
        <translation>%1 просит отменить свой последний ход.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>a move or resignation after the game ended</source>
        <translation>ход или сдачу после конца партии</translation>
    </message>
    <message>
        <source>Glimmora could not join the game: %1</source>
        <translation>Glimmora не удалось присоединиться к игре: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkLink</name>
    <message>
        <source>The other player closed the connection.</source>
        <translation>Другой игрок закрыл соединение.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be made: the join code is not the host&apos;s, or the other side is no game of Glimmora (%1).</source>
        <translation>Не удалось установить зашифрованное соединение: код подключения не от этого хоста, или на другой стороне не Glimmora (%1).</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>Не удалось подключиться: %1</translation>
    </message>
    <message>
        <source>This system&apos;s TLS backend (%1) cannot make the encrypted connection with a pre-shared key that a game over the network needs; install OpenSSL (libssl3) and Qt&apos;s OpenSSL backend.</source>
        <translation>TLS-модуль этой системы (%1) не может установить зашифрованное соединение с заранее общим ключом, нужное для игры по сети; установите OpenSSL (libssl3) и модуль OpenSSL для Qt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>The host did not complete the encrypted connection in time.</source>
        <translation>Хост не завершил зашифрованное соединение вовремя.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Хост не ответил вовремя.</translation>
    </message>
    <message>
        <source>The host stopped listening after too many joiners with a wrong join code.</source>
        <translation>Хост перестал ждать подключений после слишком многих попыток с неверным кодом.</translation>
    </message>
    <message>
        <source>Glimmora cannot listen on port %1 for the other player: %2</source>
        <translation>Glimmora не может ждать другого игрока на порту %1: %2</translation>
    </message>
</context>
<context>
    <name>TScoreKeeper</name>
    <message>
        <source>&quot;%1&quot; holds no scores: its first line is not &quot;%2&quot;.</source>
        <translation>В «%1» нет счёта: первая строка не «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds scores of a later version of the game (%2).</source>
        <translation>В «%1» счёт более новой версии игры (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: this is no score.</source>
        <translation>«%1», строка %2: это не результат.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: the same players&apos; scores a second time.</source>
        <translation>«%1», строка %2: результаты тех же игроков во второй раз.</translation>
    </message>
    <message>
        <source>%1 The scores last until the program ends.</source>
        <translation>%1 Счёт действует до закрытия программы.</translation>
    </message>
    <message>
        <source>%1 The file is left as it is, and the scores last until the program ends; Reset replaces it.</source>
        <translation>%1 Файл остаётся как есть, а счёт действует до закрытия программы; «Сбросить» заменяет его.</translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message>
        <source>%1 The choices start from their defaults and last for this run only.</source>
        <translation>%1 Настройки начинаются со значений по умолчанию и действуют только в этом запуске.</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>больше 64 КиБ</translation>
    </message>
    <message>
        <source>Settings file &quot;%1&quot;: %2. It is not used this run: the choices start from their defaults, and the file is left as it is.</source>
        <translation>Файл настроек «%1»: %2. В этом запуске он не используется: настройки начинаются со значений по умолчанию, а файл остаётся как есть.</translation>
    </message>
    <message>
        <source>The choices would take more than 64 KiB.</source>
        <translation>Настройки заняли бы больше 64 КиБ.</translation>
    </message>
    <message>
        <source>Could not make the folder: %1.</source>
        <translation>Не удалось создать папку: %1.</translation>
    </message>
    <message>
        <source>Settings folder &quot;%1&quot;: %2 The choice lasts for this run only.</source>
        <translation>Папка настроек «%1»: %2 Выбор действует только в этом запуске.</translation>
    </message>
</context>
</TS>
