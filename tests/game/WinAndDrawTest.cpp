// SPDX-License-Identifier: GPL-3.0-or-later
// The result test after a press: a win highlights the first complete line and disables the
// board, a full cube is a draw, and either is announced.
#include "GameSetUp.h"
#include "LineTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int> CellsOf(std::size_t line) {
    std::vector<int> cells;
    for (LayerPos cell : ExpectedLines[line].Cells) cells.push_back(CellIndex(cell));
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The turn digit after which this player moves.
int TurnBefore(Player player) {
    return player == Player::First ? 0 : 1;
}

// A press on a taken cell: only the result test runs, which counts the occupied cells.
void Count(Game& game) {
    for (int cell = 0; cell < CellCount; ++cell)
        if (game.Cells()[cell] != 0) {
            game.Press(cell);
            return;
        }
}

} // namespace

// Each line, completed by a press of either player, wins for that player: its four cells are
// highlighted beneath the winner's piece and nothing else is drawn, the board and the layers
// are disabled, the winner is announced, and the count of occupied cells is left alone.
TEST(WinAndDraw, EveryLineCompletedWinsForTheMover) {
    for (std::size_t i = 0; i < ExpectedLines.size(); ++i)
        for (Player player : Players) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ", " + ExpectedLines[i].Name +
                         ", player " + std::to_string(Number(player)));
            const char mark = player == Player::First ? 'x' : 'o';
            std::string cube = LineOf(i, mark);
            const int last = CellIndex(ExpectedLines[i].Cells[3]);
            cube[last] = '.';
            Game game = GameOf(cube, TurnBefore(player), {3, 8});
            Count(game);
            ASSERT_EQ(game.FilledCount(), 3);

            const Changes changes = game.Press(last);
            EXPECT_EQ(changes.Result, StateOf(player));
            EXPECT_EQ(changes.Cells, CellsOf(i));
            for (int cell : CellsOf(i))
                EXPECT_EQ(game.Look(cell), LookOf(CellPicture::Highlight, {game.Colour(player)}));
            EXPECT_TRUE(changes.LayersOff);
            EXPECT_FALSE(game.BoardEnabled());
            EXPECT_TRUE(game.Finished());
            EXPECT_EQ(game.Status(), (Message{MessageId::Winner, player, game.Name(player)}));
            EXPECT_EQ(game.FilledCount(), 3);
            EXPECT_FALSE(game.Undecided());
        }
}

// A piece at (0,5) completing pillar 5 and row 1 of layer 0 highlights the pillar only, the
// line that comes first in the table.
TEST(WinAndDraw, MoveCompletingTwoLinesHighlightsTheFirstInTableOrder) {
    std::string cube(64, '.');
    for (int cell : {CellIndex(1, 5), CellIndex(2, 5), CellIndex(3, 5), 4, 6, 7}) cube[cell] = 'x';
    Game game = GameOf(cube);
    EXPECT_EQ(game.Press(5).Result, 1);
    for (int cell : {5, CellIndex(1, 5), CellIndex(2, 5), CellIndex(3, 5)})
        EXPECT_EQ(game.Look(cell).Beneath(), CellPicture::Highlight) << cell;
    for (int cell : {4, 6, 7}) EXPECT_EQ(game.Look(cell).Beneath(), CellPicture::Empty) << cell;
}

// When lines of both players are complete (a loaded board), the earlier line decides and is
// announced, whoever owns it.
TEST(WinAndDraw, EarlierLineDecidesWhenBothPlayersHaveOne) {
    // Pillar 3 is line 4, row 3 of layer 3 line 75; they share no cell.
    for (Player earlier : Players) {
        SCOPED_TRACE(Number(earlier));
        const char mark = earlier == Player::First ? 'x' : 'o';
        const char other = earlier == Player::First ? 'o' : 'x';
        // The owner of the earlier line moved last.
        Game game = GameOf(LineOf(74, other, LineOf(3, mark)), 1 - TurnBefore(earlier));
        const Changes changes = game.Press(CellIndex(0, 3));
        EXPECT_EQ(changes.Result, StateOf(earlier));
        EXPECT_EQ(changes.Cells, CellsOf(3));
        EXPECT_EQ(game.Status(), (Message{MessageId::Winner, earlier, game.Name(earlier)}));
    }
}

// A win of the second player is announced for the second player: the messages of whose turn
// it is that the highlighting writes on the way give way to it.
TEST(WinAndDraw, WinOfTheSecondPlayerReplacesTheTurnMessages) {
    std::string cube = LineOf(16, 'o');
    cube[3] = '.';
    Game game = GameOf(cube, TurnBefore(Player::Second));
    const Changes changes = game.Press(3);
    EXPECT_EQ(changes.Status, (Message{MessageId::Winner, Player::Second, "Bela"}));
}

// An empty name is announced as it is.
TEST(WinAndDraw, EmptyNameIsAnnouncedAsItIs) {
    std::string cube = LineOf(22, 'x');
    cube[0] = '.';
    Game game = GameOf(cube);
    game.TakeNames("", "Bela");
    game.Press(0);
    EXPECT_EQ(game.Status(), (Message{MessageId::Winner, Player::First, ""}));
}

// A full cube without a line is a draw: all 64 counted, nothing highlighted, the board and the
// layers still on, the draw announced.
TEST(WinAndDraw, FullCubeWithoutALineIsADraw) {
    Game game = GameOf(DrawnCube);
    const Game before = game;
    const Changes changes = game.Press(10);
    EXPECT_EQ(changes.Result, DrawnResult);
    EXPECT_EQ(game.FilledCount(), 64);
    EXPECT_TRUE(changes.Cells.empty());
    EXPECT_FALSE(changes.LayersOff);
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(changes.Status, (Message{MessageId::Drawn, std::nullopt, ""}));
    EXPECT_EQ(game.Turn(), before.Turn());
}

// After a draw the board still takes presses: each finds a taken cell, and the result test
// answers the draw again, which is announced again.
TEST(WinAndDraw, DrawIsAnsweredAgainOnEveryLaterPress) {
    Game game = GameOf(DrawnCube);
    game.Press(10);
    const Message announced = *game.Status();
    for (int cell : {0, 63, 10}) {
        const Changes changes = game.Press(cell);
        EXPECT_EQ(changes.Result, DrawnResult);
        EXPECT_EQ(changes.Status, announced);
        EXPECT_TRUE(changes.Cells.empty());
    }
}

// 63 occupied cells without a line go on, wherever the empty cell is, with 63 counted.
TEST(WinAndDraw, CubeWithAnEmptyCellGoesOn) {
    for (int empty = 0; empty < CellCount; ++empty) {
        SCOPED_TRACE(empty);
        std::string cube(DrawnCube);
        cube[empty] = '.';
        Game game = GameOf(cube);
        const Changes changes = game.Press(empty == 0 ? 1 : 0);
        EXPECT_EQ(changes.Result, NoResult);
        EXPECT_EQ(game.FilledCount(), 63);
        EXPECT_FALSE(game.Finished());
        EXPECT_TRUE(game.Undecided());
    }
}

// The first press of a game counts its one occupied cell.
TEST(WinAndDraw, FirstPressCountsItsCell) {
    Game game;
    game.NewGame("Anna", "Bela");
    EXPECT_EQ(game.Press(9).Result, NoResult);
    EXPECT_EQ(game.FilledCount(), 1);
}

// Filling the last cell while completing a line is a win, not a draw; the count keeps its
// value from the check before.
TEST(WinAndDraw, LastCellCompletingALineIsAWin) {
    std::string cube(DrawnCube);
    cube[1] = '.';
    Game game = GameOf(cube);
    Count(game);
    ASSERT_EQ(game.FilledCount(), 63);
    // The first player takes (0,1), completing line 32, (0,1) (1,5) (2,9) (3,13).
    const Changes changes = game.Press(1);
    EXPECT_EQ(changes.Result, 1);
    EXPECT_EQ(changes.Cells, CellsOf(31));
    EXPECT_EQ(game.FilledCount(), 63);
    EXPECT_EQ(game.Status(), (Message{MessageId::Winner, Player::First, "Anna"}));
}

// Four equal digits of a loaded game's other kind complete no line: nothing is highlighted,
// the board goes on taking presses and the next player is named on the turn.
TEST(WinAndDraw, LineOfAnotherDigitCompletesNothing) {
    Game game = GameOf(LineOf(16, '3'));
    const Changes changes = game.Press(CellIndex(2, 2));
    EXPECT_EQ(changes.Result, NoResult);
    for (int cell : CellsOf(16)) EXPECT_EQ(game.Look(cell), LookOf(CellPicture::Empty));
    EXPECT_FALSE(changes.LayersOff);
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_FALSE(game.Finished());
    EXPECT_EQ(game.Status(), (Message{MessageId::OnTheTurn, Player::Second, "Bela"}));
}
