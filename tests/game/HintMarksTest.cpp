// SPDX-License-Identifier: GPL-3.0-or-later
// The hint marks: where "?" and the help put them, and what wipes them.
#include "GameSetUp.h"
#include "HintPositions.h"
#include "LineTable.h"
#include "cube/Rules.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The cells, by their place, that show a mark where the mask has none or the other way.
std::string MarksUnlike(const Game& game, std::uint64_t mask) {
    std::string wrong;
    for (int k = 0; k < CellCount; ++k)
        if ((game.Look(k).Beneath() == CellPicture::Hint) != ((mask & CellBit(k)) != 0))
            wrong += " (" + std::to_string(LayerOf(k)) + "," + std::to_string(PositionOf(k)) + ")";
    return wrong;
}

// A game in this position, loaded on a board cleared before.
Game GameAt(const CellStates& states, int turn = 0) {
    SavedGame saved{{0, 1}, turn, {states.begin(), states.end()}};
    Game game;
    game.Load(saved);
    return game;
}

} // namespace

// Three pieces of one player on any line get exactly the line's fourth cell marked, whichever
// cell is left empty, whoever owns the three and is to move; only that cell is drawn.
TEST(HintMarks, EveryLineGetsItsFourthCellMarked) {
    for (std::size_t i = 0; i < ExpectedLines.size(); ++i)
        for (int state : {1, -1})
            for (int gap = 0; gap < 4; ++gap) {
                SCOPED_TRACE("line " + std::to_string(i + 1) + ", state " + std::to_string(state) +
                             ", c" + std::to_string(gap) + " empty");
                CellStates states{};
                for (int c = 0; c < 4; ++c)
                    if (c != gap) states[CellIndex(ExpectedLines[i].Cells[c])] = state;
                Game game = GameAt(states, gap % 2);
                const int fourth = CellIndex(ExpectedLines[i].Cells[gap]);
                const Changes changes = game.AskForHints();
                EXPECT_EQ(MarksUnlike(game, CellBit(fourth)), "");
                EXPECT_EQ(changes.Cells, std::vector<int>{fourth});
            }
}

// Every completion cell of a known position is marked, for whichever player is to move.
TEST(HintMarks, MarkEveryCompletionCellWhoeverIsToMove) {
    for (const HintPosition& position : HintPositions)
        for (int turn : {0, 1}) {
            SCOPED_TRACE(std::string(position.Name) + ", turn " + std::to_string(turn));
            Game game = GameAt(position.States(), turn);
            game.AskForHints();
            EXPECT_EQ(MarksUnlike(game, position.Expected), "");
        }
}

// The analysis marks only while the help is on or hints were asked for, and changes no cell
// and no flag.
TEST(HintMarks, AreMadeOnlyWhileHelpIsOnOrHintsWereAskedFor) {
    CellStates states{};
    for (int pos : {0, 1, 2}) states[pos] = -1;
    const SavedGame position{{0, 1}, 1, {states.begin(), states.end()}};
    struct Case {
        bool HelpOn, HintsShown;
    };
    for (const Case& flags :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE("help " + std::to_string(flags.HelpOn) + ", asked " +
                     std::to_string(flags.HintsShown));
        Game game = GameAt(states, 1);
        // Switching the help on asks for the marks to be wiped too, and a press (on a taken
        // cell, which changes nothing else) forgets that; "?" asks alone.
        if (flags.HelpOn) game.SetHelp(true);
        if (flags.HelpOn && !flags.HintsShown) game.Press(0);
        if (flags.HintsShown && !flags.HelpOn) game.AskForHints();
        // A load clears the board and keeps the flags.
        game.Load(position);
        ASSERT_EQ(MarksUnlike(game, 0), "");
        game.Hint();
        EXPECT_EQ(MarksUnlike(game, flags.HelpOn || flags.HintsShown ? CellBit(3) : 0), "");
        EXPECT_EQ(game.Cells(), states);
        EXPECT_EQ(game.HelpOn(), flags.HelpOn);
        EXPECT_EQ(game.HintsShown(), flags.HintsShown);
        EXPECT_EQ(game.Turn(), 1);
        EXPECT_TRUE(game.BoardEnabled());
    }
}

// A mark covers the empty picture of its cell; pieces and the other empty cells keep theirs.
TEST(HintMarks, MarkCoversTheEmptyPictureAndNothingElse) {
    Game game = GameOf(std::string(36, '.') + "xxx" + std::string(6, '.') + "o", 0, {6, 3});
    game.AskForHints();
    for (int k = 0; k < CellCount; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        const int state = game.Cells()[k];
        if (k == CellIndex(2, 7))
            EXPECT_EQ(game.Look(k), LookOf(CellPicture::Hint));
        else if (state == 0)
            EXPECT_EQ(game.Look(k), LookOf(CellPicture::Empty));
        else
            EXPECT_EQ(game.Look(k), LookOf(CellPicture::Empty, {state == 1 ? 6 : 3}));
    }
}

// The marks of "?" last until the next press, which wipes them all, also when it lands on a
// taken cell and makes no move; with the help off it makes none. "?" again with nothing
// changed makes the same marks and draws nothing new.
TEST(HintMarks, AskedForMarksLastUntilTheNextPress) {
    Game game = GameOf("xxx.o");
    game.AskForHints();
    EXPECT_TRUE(game.AskForHints().Cells.empty());
    ASSERT_EQ(MarksUnlike(game, CellBit(3)), "");
    const Changes press = game.Press(0);
    EXPECT_FALSE(press.Claimed);
    EXPECT_EQ(MarksUnlike(game, 0), "");
    EXPECT_EQ(game.Look(3), LookOf(CellPicture::Empty));
    EXPECT_EQ(press.Cells, std::vector<int>{3});
}

// With the help on every press marks the completion cells of the new position; the marks of
// earlier presses stay, each still on a completion cell unless it was claimed. A press on a
// taken cell wipes nothing and marks the same cells again.
TEST(HintMarks, HelpMarksAfterEveryPressAndKeepsEarlierMarks) {
    Game game;
    game.NewGame("Anna", "Bela");
    game.SetHelp(true);
    // The first player lines up (0,0) (0,1) (0,2), the second (1,0) (1,1) (1,2).
    for (int cell : {0, 16, 1, 17}) game.Press(cell);
    EXPECT_EQ(MarksUnlike(game, 0), "");
    game.Press(2);
    EXPECT_EQ(MarksUnlike(game, CellBit(3)), "");
    game.Press(18);
    EXPECT_EQ(MarksUnlike(game, CellBit(3) | CellBit(19)), "");
    EXPECT_EQ(game.Press(18).Cells, std::vector<int>{});
    // The first player blocks (1,3): its mark lies beneath the piece; (0,3) keeps its mark.
    game.Press(19);
    EXPECT_EQ(game.Look(19), LookOf(CellPicture::Hint, {0}));
    EXPECT_EQ(game.Look(3), LookOf(CellPicture::Hint));
}

// Switching the help on draws nothing; the first press after it wipes every mark first and
// then marks the new position. Switching it off leaves the marks.
TEST(HintMarks, SwitchingTheHelpDrawsNothing) {
    Game game = GameOf("xxx.....oo", 1);
    game.AskForHints();
    game.Press(0);
    game.AskForHints();
    ASSERT_EQ(MarksUnlike(game, CellBit(3)), "");
    const Game before = game;
    game.SetHelp(true);
    for (int k = 0; k < CellCount; ++k) EXPECT_EQ(game.Look(k), before.Look(k));
    // The second player adds (0,10): (0,11) completes its row, (0,3) still the first's.
    game.Press(10);
    EXPECT_EQ(MarksUnlike(game, CellBit(3) | CellBit(11)), "");
    game.SetHelp(false);
    EXPECT_EQ(MarksUnlike(game, CellBit(3) | CellBit(11)), "");
    game.Press(20);
    EXPECT_EQ(MarksUnlike(game, CellBit(3) | CellBit(11)), "");
}

// With the help on, the press that wins marks the completion cells that remain before the
// line is highlighted: the cells of the line carry the highlight, not a mark.
TEST(HintMarks, WinningPressMarksWhatRemainsBeneathTheHighlight) {
    Game game = GameOf("xxx.............ooo", 1);
    game.SetHelp(true);
    game.Press(CellIndex(3, 3));
    game.Press(3);
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(MarksUnlike(game, CellBit(19)), "");
    for (int cell : {0, 1, 2, 3}) EXPECT_EQ(game.Look(cell).Beneath(), CellPicture::Highlight);
    // "?" after the win marks the completion cells of the final position.
    Game asked = GameOf("xxx.............ooo");
    asked.Press(3);
    asked.AskForHints();
    EXPECT_EQ(MarksUnlike(asked, CellBit(19)), "");
}

// A full cube has no empty cell and gets no mark.
TEST(HintMarks, FullCubeGetsNone) {
    Game game = GameOf(DrawnCube);
    EXPECT_TRUE(game.AskForHints().Cells.empty());
    EXPECT_EQ(MarksUnlike(game, 0), "");
}
