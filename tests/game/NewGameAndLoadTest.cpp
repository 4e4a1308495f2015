// SPDX-License-Identifier: GPL-3.0-or-later
// The game before the first one, a new game, a loaded one, a resumed position, the colours
// and the names.
#include "GameSetUp.h"
#include "LineTable.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

std::vector<int> AllCells() {
    std::vector<int> cells(CellCount);
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

} // namespace

// Before the first game: the turn at 0, not finished, the board enabled, help off, nothing
// asked for, the colours 0 and 1, both names empty, no message, and nothing drawn.
TEST(NewGame, BeforeTheFirstNothingIsDrawn) {
    const Game game;
    EXPECT_EQ(game.Turn(), 0);
    EXPECT_FALSE(game.Finished());
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_FALSE(game.HelpOn());
    EXPECT_FALSE(game.HintsShown());
    EXPECT_EQ(game.Colour(Player::First), 0);
    EXPECT_EQ(game.Colour(Player::Second), 1);
    EXPECT_TRUE(game.Name(Player::First).empty());
    EXPECT_TRUE(game.Name(Player::Second).empty());
    EXPECT_FALSE(game.Status());
    for (int k = 0; k < CellCount; ++k) EXPECT_EQ(game.Look(k), CellLook());
}

// A new game draws every cell empty, takes the names and names the first player on the turn.
TEST(NewGame, DrawsEveryCellEmptyAndNamesTheFirstPlayer) {
    Game game;
    const Changes changes = game.NewGame("Anna", "Bela");
    EXPECT_EQ(changes.Cells, AllCells());
    for (int k = 0; k < CellCount; ++k) EXPECT_EQ(game.Look(k), LookOf(CellPicture::Empty));
    EXPECT_EQ(game.Name(Player::First), "Anna");
    EXPECT_EQ(game.Name(Player::Second), "Bela");
    EXPECT_EQ(changes.Status, (Message{MessageId::OnTheTurn, Player::First, "Anna"}));
    EXPECT_EQ(game.ToMove(), Player::First);
}

// A new game after a win undoes the win: the turn back to 0, not finished, the highlight and
// the pieces cleared, the board enabled again. The colours and the help carry over.
TEST(NewGame, AfterAWinUndoesIt) {
    std::string cube = LineOf(5, 'o');
    cube[5] = '.';
    Game game = GameOf(cube, 1, {4, 7});
    game.SetHelp(true);
    game.Press(5);
    ASSERT_TRUE(game.Finished());
    const Changes changes = game.NewGame("Cleo", "Dora");
    EXPECT_EQ(game.Turn(), 0);
    EXPECT_FALSE(game.Finished());
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_EQ(game.Cells(), CellStates{});
    EXPECT_EQ(changes.Cells.size(), 4u);
    for (int k = 0; k < CellCount; ++k) EXPECT_EQ(game.Look(k), LookOf(CellPicture::Empty));
    EXPECT_EQ(game.Colour(Player::First), 4);
    EXPECT_EQ(game.Colour(Player::Second), 7);
    EXPECT_TRUE(game.HelpOn());
    EXPECT_EQ(game.Status(), (Message{MessageId::OnTheTurn, Player::First, "Cleo"}));
}

// Load takes the saved colours first and places the pieces in them over the emptied board,
// takes the saved turn, and keeps the message, the names and the end of a game as they were.
TEST(LoadedGame, PlacesThePiecesInTheSavedColours) {
    Game game = GameOf(DrawnCube);
    game.Press(0);
    ASSERT_TRUE(game.Finished());
    const Message announced = *game.Status();
    game.AskForHints();
    const Changes changes = game.Load(SavedCube("xo7..x", 5, {9, 2}));
    EXPECT_EQ(game.Colour(Player::First), 9);
    EXPECT_EQ(game.Colour(Player::Second), 2);
    EXPECT_EQ(changes.Cells, AllCells());
    EXPECT_EQ(game.Look(0), LookOf(CellPicture::Empty, {9}));
    EXPECT_EQ(game.Look(1), LookOf(CellPicture::Empty, {2}));
    EXPECT_EQ(game.Look(2), LookOf(CellPicture::Empty));
    EXPECT_EQ(game.Look(5), LookOf(CellPicture::Empty, {9}));
    EXPECT_EQ(game.Look(63), LookOf(CellPicture::Empty));
    EXPECT_EQ(game.Cells()[2], 7);
    EXPECT_EQ(game.Cells()[63], 0);
    EXPECT_EQ(game.Turn(), 5);
    EXPECT_FALSE(changes.Status);
    EXPECT_EQ(game.Status(), announced);
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(game.Name(Player::First), "Anna");
    EXPECT_TRUE(game.BoardEnabled());
}

// Two equal saved colours are taken as they are; both players then draw with the same piece.
TEST(LoadedGame, TakesTwoEqualColours) {
    Game game = GameOf("xo", 0, {6, 6});
    EXPECT_EQ(game.Look(0), game.Look(1));
    EXPECT_EQ(game.Look(0), LookOf(CellPicture::Empty, {6}));
}

// Load after a win gives the board back its presses, though the game stays finished.
TEST(LoadedGame, AfterAWinEnablesTheBoardAgain) {
    std::string cube = LineOf(0, 'x');
    cube[0] = '.';
    Game game = GameOf(cube);
    game.Press(0);
    ASSERT_FALSE(game.BoardEnabled());
    game.Load(SavedCube("x"));
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_TRUE(game.Finished());
}

// Opened, a saved game is ready to play after any game: not finished, the board taking
// presses, the player to move named by the saved turn's parity; the help flags stay, and the
// result test does not run on a position that goes on.
TEST(OpenedGame, GoesOnFromTheSavedPosition) {
    std::string cube = LineOf(0, 'x');
    cube[0] = '.';
    Game game = GameOf(cube);
    game.Press(0);
    ASSERT_TRUE(game.Finished());
    game.AskForHints();
    const int counted = game.FilledCount();
    for (int turn : {1, 6, 7}) {
        SCOPED_TRACE(turn);
        const Changes changes = game.Open(SavedCube("xo7..x", turn, {9, 2}));
        EXPECT_EQ(game.Look(0), LookOf(CellPicture::Empty, {9}));
        EXPECT_EQ(game.Look(1), LookOf(CellPicture::Empty, {2}));
        EXPECT_EQ(game.Turn(), turn);
        EXPECT_FALSE(game.Finished());
        EXPECT_TRUE(game.BoardEnabled());
        EXPECT_TRUE(game.HintsShown());
        EXPECT_EQ(changes.Result, NoResult);
        EXPECT_FALSE(changes.LayersOff);
        const Player next = turn % 2 == 1 ? Player::Second : Player::First;
        EXPECT_EQ(changes.Status, (Message{MessageId::OnTheTurn, next, game.Name(next)}));
        EXPECT_EQ(game.FilledCount(), counted);
    }
}

// A saved position that is over shows its end as the move that ended it would: a win lights
// the first complete line beneath its owner's pieces, whoever moved last, stops the board and
// announces the owner; a full cube without a line is announced drawn and keeps the board on.
TEST(OpenedGame, ShowsTheEndOfAPositionThatIsOver) {
    for (int turn : {0, 1}) {
        SCOPED_TRACE(turn);
        Game game = GameOf("");
        Changes changes = game.Open(SavedCube(LineOf(0, 'o'), turn, {3, 8}));
        EXPECT_EQ(changes.Result, StateOf(Player::Second));
        for (LayerPos cell : ExpectedLines[0].Cells)
            EXPECT_EQ(game.Look(CellIndex(cell)), LookOf(CellPicture::Highlight, {8}));
        EXPECT_TRUE(changes.LayersOff);
        EXPECT_FALSE(game.BoardEnabled());
        EXPECT_TRUE(game.Finished());
        EXPECT_EQ(changes.Status, (Message{MessageId::Winner, Player::Second, "Bela"}));

        changes = game.Open(SavedCube(DrawnCube, turn));
        EXPECT_EQ(changes.Result, DrawnResult);
        EXPECT_FALSE(changes.LayersOff);
        EXPECT_TRUE(game.BoardEnabled());
        EXPECT_TRUE(game.Finished());
        EXPECT_EQ(changes.Status, (Message{MessageId::Drawn, std::nullopt, ""}));
        EXPECT_EQ(game.FilledCount(), CellCount);
    }
}

// A resumed position goes on as a game: the cells placed over the emptied board, the start's
// turn, not finished, no marks to wipe, and the player to move named.
TEST(ResumedGame, GoesOnFromThePosition) {
    std::string cube = LineOf(0, 'x');
    cube[0] = '.';
    Game game = GameOf(cube, 0, {3, 5});
    game.AskForHints();
    game.Press(0);
    ASSERT_TRUE(game.Finished());
    game.AskForHints();
    CellStates position{};
    position[7] = 1;
    position[9] = -1;
    game.Resume(position, 1);
    EXPECT_EQ(game.Cells(), position);
    EXPECT_EQ(game.Look(7), LookOf(CellPicture::Empty, {3}));
    EXPECT_EQ(game.Look(9), LookOf(CellPicture::Empty, {5}));
    EXPECT_EQ(game.Look(0), LookOf(CellPicture::Empty));
    EXPECT_EQ(game.Turn(), 1);
    EXPECT_FALSE(game.Finished());
    EXPECT_FALSE(game.HintsShown());
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_EQ(game.Status(), (Message{MessageId::OnTheTurn, Player::Second, "Bela"}));
}

// The colour buttons step a player's colour past the other's (the steps themselves are the
// cube's rule); the change names the player, and no piece on the board is drawn again.
TEST(Colours, StepPastTheOtherPlayersColour) {
    Game game = GameOf("xo", 0, {0, 1});
    Changes changes = game.StepColour(Player::First, ColourStep::Up);
    EXPECT_EQ(game.Colour(Player::First), 2);
    EXPECT_EQ(changes.Colour, Player::First);
    EXPECT_TRUE(changes.Cells.empty());
    changes = game.StepColour(Player::Second, ColourStep::Down);
    EXPECT_EQ(game.Colour(Player::Second), 0);
    EXPECT_EQ(changes.Colour, Player::Second);
    game.StepColour(Player::First, ColourStep::Down);
    EXPECT_EQ(game.Colour(Player::First), 1);
    EXPECT_EQ(game.Look(0), LookOf(CellPicture::Empty, {0}));
}

// Names taken later are for the texts to come: the message on show keeps the name it was
// written with, until whose turn it is is written again.
TEST(Names, MessageKeepsTheNameItWasWrittenWith) {
    Game game;
    game.NewGame("Anna", "Bela");
    game.TakeNames("Cleo", "Dora");
    EXPECT_EQ(game.Status(), (Message{MessageId::OnTheTurn, Player::First, "Anna"}));
    game.TakeName(Player::Second, "Emma");
    EXPECT_EQ(game.Name(Player::Second), "Emma");
    const Changes changes = game.AnnounceTurn(Player::Second);
    EXPECT_EQ(changes.Status, (Message{MessageId::OnTheTurn, Player::Second, "Emma"}));
}

// Changes that follow one another add up: every cell drawn by either, the later message.
TEST(Changes, AddUpInOrder) {
    Changes first{{1, 5}, Message{MessageId::Drawn, std::nullopt, ""}, Player::First, true, true,
                  2};
    const Changes later{{2, 5, 9}, std::nullopt, std::nullopt, false, false, 0};
    first.Add(later);
    EXPECT_EQ(first.Cells, (std::vector<int>{1, 2, 5, 9}));
    EXPECT_EQ(first.Status, (Message{MessageId::Drawn, std::nullopt, ""}));
    EXPECT_EQ(first.Colour, Player::First);
    EXPECT_TRUE(first.LayersOff);
    EXPECT_FALSE(first.Claimed);
    EXPECT_EQ(first.Result, 0);
}
