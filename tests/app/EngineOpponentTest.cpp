// SPDX-License-Identifier: GPL-3.0-or-later
// The computer with the real engine in the real window: a whole game at every level, the
// person pressing with the mouse; and Perfect as the first player wins.
#include "WindowFixture.h"
#include "cube/Cells.h"

#include <QTest>
#include <algorithm>

namespace {

class EngineGame : public WindowFixture {
protected:
    void SetUp() override {
        realEngine = true;
        WindowFixture::SetUp();
    }

    // Waits, handling events, until the computer has no move to come (a long wait: the
    // sanitizer build on a loaded machine thinks many times slower).
    static bool Settled() {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 90000);
    }

    // The person takes the first empty cell of an order that visits the cube from its far
    // corner, until the game has a result; the computer answers each move.
    void PlayToTheEnd() {
        for (int turn = 0; turn < CellCount && TheGame().Finished() == 0; ++turn) {
            ASSERT_TRUE(Settled());
            if (TheGame().Finished() != 0) break;
            const CellStates cells = TheGame().Cells();
            int cell = CellCount - 1;
            while (cell >= 0 && cells[cell] != 0) --cell;
            ASSERT_GE(cell, 0);
            PressCentre(cell);
        }
        ASSERT_TRUE(Settled());
    }

    static int Pieces(int state) {
        const CellStates cells = TheGame().Cells();
        return static_cast<int>(std::count(cells.begin(), cells.end(), state));
    }
};

class EngineOpponent : public EngineGame, public ::testing::WithParamInterface<int> {};

} // namespace

// At every level the computer as player 2 answers each move with one piece of its own, and
// the game ends with a result announced, without an error.
TEST_P(EngineOpponent, PlaysAWholeGameAsPlayerTwo) {
    MainWindow->StrengthItems.at(static_cast<std::size_t>(GetParam()))->Click();
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    PlayToTheEnd();
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_TRUE(errors.empty()) << errors.front();
    const int first = Pieces(1), second = Pieces(-1);
    EXPECT_TRUE(first == second || first == second + 1) << first << " against " << second;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, EngineOpponent, ::testing::Values(0, 1, 2, 3));

using PerfectOpponent = EngineGame;

// Perfect opens as player 1 and wins against the person's moves.
TEST_F(PerfectOpponent, WinsAsPlayerOne) {
    MainWindow->StrengthItems.back()->Click();
    MainWindow->PlayersComputer1->Click();
    Click(MainWindow->Start);
    PlayToTheEnd();
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Computer");
    EXPECT_TRUE(errors.empty());
    // Player 1 made the winning move last.
    EXPECT_EQ(TheGame().Turn(), 1);
    EXPECT_FALSE(MainWindow->Layer1->Enabled()) << "no line was won";
}
