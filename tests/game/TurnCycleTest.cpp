// SPDX-License-Identifier: GPL-3.0-or-later
// One press after another: the turn's steps, the claim of a cell, the piece drawn and the
// status line's message.
#include "GameSetUp.h"
#include "LineTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const CellLook Untouched = LookOf(CellPicture::Empty);

Message OnTheTurn(Player player, std::string name) {
    return {MessageId::OnTheTurn, player, std::move(name)};
}

} // namespace

// The first press of a new game is the first player's and names the second on the turn;
// the second press is the second player's; and so on, alternating.
TEST(TurnCycle, PressesAlternateFromTheFirstPlayer) {
    Game game;
    game.NewGame("Anna", "Bela");
    game.StepColour(Player::First, ColourStep::Up);
    EXPECT_EQ(game.ToMove(), Player::First);

    const Changes first = game.Press(CellIndex(2, 5));
    EXPECT_TRUE(first.Claimed);
    EXPECT_EQ(first.Result, NoResult);
    EXPECT_EQ(game.Cells()[CellIndex(2, 5)], 1);
    EXPECT_EQ(game.Look(CellIndex(2, 5)), LookOf(CellPicture::Empty, {2}));
    EXPECT_EQ(first.Cells, std::vector<int>{CellIndex(2, 5)});
    EXPECT_EQ(first.Status, OnTheTurn(Player::Second, "Bela"));
    EXPECT_EQ(game.Turn(), 1);

    const Changes second = game.Press(CellIndex(0, 0));
    EXPECT_EQ(game.Cells()[0], -1);
    EXPECT_EQ(game.Look(0), LookOf(CellPicture::Empty, {1}));
    EXPECT_EQ(second.Status, OnTheTurn(Player::First, "Anna"));
    EXPECT_EQ(game.Turn(), 0);

    game.Press(CellIndex(3, 15));
    EXPECT_EQ(game.Cells()[CellIndex(3, 15)], 1);
    EXPECT_EQ(game.Status(), OnTheTurn(Player::Second, "Bela"));
}

// A press on a taken cell steps the turn twice, which leaves it as it was: the same player is
// still to move, and no cell, look or message changes.
TEST(TurnCycle, PressOnATakenCellChangesNothing) {
    for (int turn : {0, 1}) {
        SCOPED_TRACE(turn);
        Game game = GameOf("xo", turn);
        game.Press(CellIndex(0, 5));
        const Game before = game;
        for (int taken : {0, 1, 5}) {
            const Changes changes = game.Press(taken);
            EXPECT_FALSE(changes.Claimed);
            EXPECT_TRUE(changes.Cells.empty());
            EXPECT_FALSE(changes.Status);
            EXPECT_EQ(game.Turn(), before.Turn());
            EXPECT_EQ(game.Cells(), before.Cells());
            EXPECT_EQ(game.Status(), before.Status());
        }
    }
}

// A loaded turn of any digit decides the next move by its parity: odd means the first player
// moved last. The press leaves the turn at 0 or 1.
TEST(TurnCycle, LoadedTurnDigitsCountByTheirParity) {
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        Game game = GameOf("", digit);
        const Player mover = digit % 2 == 1 ? Player::Second : Player::First;
        EXPECT_EQ(game.ToMove(), mover);
        game.Press(7);
        EXPECT_EQ(game.Cells()[7], StateOf(mover));
        EXPECT_EQ(game.Turn(), mover == Player::First ? 1 : 0);
        EXPECT_EQ(game.Status(), OnTheTurn(Opponent(mover), game.Name(Opponent(mover))));
    }
}

// A cell holding one of a loaded game's other digits counts as taken: no move, nothing drawn.
TEST(TurnCycle, CellOfAnotherDigitTakesNoMove) {
    Game game = GameOf("7");
    const Changes changes = game.Press(0);
    EXPECT_FALSE(changes.Claimed);
    EXPECT_EQ(game.Cells()[0], 7);
    EXPECT_EQ(game.Look(0), Untouched);
    EXPECT_EQ(game.ToMove(), Player::First);
}

// Empty names are taken as they are: the message names the player with an empty name.
TEST(TurnCycle, EmptyNameIsNamedAsItIs) {
    Game game;
    game.NewGame("", "");
    EXPECT_EQ(game.Status(), OnTheTurn(Player::First, ""));
    game.Press(0);
    EXPECT_EQ(game.Status(), OnTheTurn(Player::Second, ""));
}

// Once the game is finished a move still draws its piece but leaves the message alone. A
// game loaded after a draw is still finished.
TEST(TurnCycle, FinishedGameKeepsItsMessage) {
    Game game = GameOf(DrawnCube);
    game.Press(0);
    ASSERT_TRUE(game.Finished());
    const Message announced = *game.Status();
    game.Load(SavedCube("x", 1, {4, 5}));
    const Changes changes = game.Press(CellIndex(2, 14));
    EXPECT_EQ(game.Cells()[CellIndex(2, 14)], -1);
    EXPECT_EQ(game.Look(CellIndex(2, 14)), LookOf(CellPicture::Empty, {5}));
    EXPECT_FALSE(changes.Status);
    EXPECT_EQ(game.Status(), announced);
}

// The piece drawn on the cells of a winning line is its owner's, whoever moved last: a
// press of the first player that finds a loaded line of the second draws the second
// player's pieces over the highlight.
TEST(TurnCycle, PieceDrawnOnAWinningLineIsTheOwners) {
    Game game = GameOf(LineOf(0, 'o'), 0, {2, 6});
    game.Press(CellIndex(1, 7));
    for (LayerPos cell : ExpectedLines[0].Cells) {
        EXPECT_EQ(game.Cells()[CellIndex(cell)], -1);
        EXPECT_EQ(game.Look(CellIndex(cell)), LookOf(CellPicture::Highlight, {6}));
    }
    EXPECT_EQ(game.Status(), (Message{MessageId::Winner, Player::Second, "Bela"}));
}

// After the marks were asked for, the next press first draws every cell again as its state
// says: the marks give way to the empty picture, and each piece is drawn in its owner's
// colour of now over what its cell shows. A later press draws nothing again.
TEST(TurnCycle, PressAfterAskedForMarksRedrawsEveryCellFirst) {
    Game game = GameOf("xx.xo", 0, {0, 1});
    game.AskForHints();
    ASSERT_EQ(game.Look(2), LookOf(CellPicture::Hint));
    game.StepColour(Player::First, ColourStep::Up);
    const Changes changes = game.Press(CellIndex(3, 3));
    for (int cell : {0, 1, 3}) EXPECT_EQ(game.Look(cell), LookOf(CellPicture::Empty, {0, 2}));
    EXPECT_EQ(game.Look(2), Untouched);
    EXPECT_EQ(game.Look(4), LookOf(CellPicture::Empty, {1}));
    EXPECT_EQ(game.Look(CellIndex(3, 3)), LookOf(CellPicture::Empty, {2}));
    EXPECT_EQ(changes.Cells, (std::vector<int>{0, 1, 2, 3, CellIndex(3, 3)}));
    EXPECT_FALSE(game.HintsShown());

    game.StepColour(Player::First, ColourStep::Up);
    game.Press(CellIndex(3, 4));
    EXPECT_EQ(game.Look(0), LookOf(CellPicture::Empty, {0, 2}));
}

// A piece claimed on a marked cell is drawn over the mark.
TEST(TurnCycle, PieceIsDrawnOverAMark) {
    Game game = GameOf("xx.x", 0);
    game.SetHelp(true);
    game.Press(CellIndex(1, 0));
    ASSERT_EQ(game.Look(2), LookOf(CellPicture::Hint));
    game.Press(2);
    EXPECT_EQ(game.Cells()[2], -1);
    EXPECT_EQ(game.Look(2), LookOf(CellPicture::Hint, {1}));
}
