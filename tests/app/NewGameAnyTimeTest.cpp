// SPDX-License-Identifier: GPL-3.0-or-later
// Game -> New game in the real window, at any time but on the settings screen: in a game
// going on with a piece on the board it first asks, in the desktop's message box, whether to
// abandon it. Start keeps the states it always had.
#include "GamePositions.h"
#include "QuestionAnswer.h"
#include "WindowFixture.h"

#include <QTest>
#include <optional>

namespace {

class NewGameAnyTime : public WindowFixture {
protected:
    // A game of two people with three pieces on the board.
    void GameGoingOn() {
        MainWindow->NameBox1->SetText("Anna");
        Click(MainWindow->Start);
        PressCentres({0, 16, 1});
    }

    static void ExpectNewGame() {
        EXPECT_EQ(TheGame().Cells(), CellStates{});
        EXPECT_EQ(TheGame().Turn(), 0);
        EXPECT_EQ(TheGame().Status(), (Message{MessageId::OnTheTurn, Player::First, "Anna"}));
        EXPECT_EQ(CellSquare(0), CellPicture(nullptr));
        EXPECT_FALSE(MainWindow->GameUndo->Enabled());
        EXPECT_FALSE(MainWindow->Start->Enabled());
        EXPECT_TRUE(MainWindow->GameNew->Enabled());
    }
};

} // namespace

// In a game going on New game stays available while Start does not; it asks "Abandon this
// game?" in a modal box over the window, with Cancel as the default and as Escape's answer.
// Cancel, Escape and Enter keep the game exactly as it was; Abandon begins a new one.
TEST_F(NewGameAnyTime, AsksBeforeAbandoningAGame) {
    GameGoingOn();
    EXPECT_FALSE(MainWindow->Start->Enabled());
    ASSERT_TRUE(MainWindow->GameNew->Enabled());
    const WindowSnapshot before = TakeSnapshot();
    for (const char* way : {"Cancel", "Escape", "Enter"}) {
        SCOPED_TRACE(way);
        std::optional<QuestionAnswer> answer;
        if (way == std::string("Cancel"))
            answer.emplace("Cancel");
        else
            answer.emplace(way == std::string("Escape") ? Qt::Key_Escape : Qt::Key_Return);
        MainWindow->GameNew->Click();
        EXPECT_EQ(answer->Asked, 1);
        EXPECT_EQ(answer->Text, "Abandon this game?");
        EXPECT_EQ(answer->Buttons, (std::vector<std::string>{"Abandon", "Cancel"}));
        EXPECT_EQ(answer->DefaultButton, "Cancel");
        EXPECT_EQ(answer->EscapeButton, "Cancel");
        EXPECT_TRUE(answer->Modal);
        EXPECT_EQ(answer->Over, MainWindow->Window());
        EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
        EXPECT_TRUE(MainWindow->GameUndo->Enabled());
    }
    const QuestionAnswer answer("Abandon");
    MainWindow->GameNew->Click();
    EXPECT_EQ(answer.Asked, 1);
    ExpectNewGame();
    EXPECT_TRUE(errors.empty());
}

// The desktop's key for New game asks as the menu does.
TEST_F(NewGameAnyTime, KeyAsksAsTheMenuDoes) {
    GameGoingOn();
    ASSERT_TRUE(ActivateWindow());
    const QuestionAnswer answer("Abandon");
    QTest::keySequence(MainWindow->Window(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(answer.Asked, 1);
    ExpectNewGame();
}

// Where no game with a piece would be lost New game begins at once, as Start does: on the
// title screen, in a game without a piece yet, after a win; on the settings screen it waits
// as Start does.
TEST_F(NewGameAnyTime, BeginsAtOnceWhereNoGameIsLost) {
    const QuestionAnswer answer("Cancel");
    MainWindow->NameBox1->SetText("Anna");
    MainWindow->GameNew->Click();
    ExpectNewGame();
    MainWindow->GameNew->Click();
    ExpectNewGame();
    PressCentres(WinningGame());
    ASSERT_TRUE(TheGame().Finished());
    EXPECT_TRUE(MainWindow->Start->Enabled());
    MainWindow->GameNew->Click();
    ExpectNewGame();
    PressCentres(WinningGame());
    Click(MainWindow->Options);
    EXPECT_FALSE(MainWindow->GameNew->Enabled());
    Click(MainWindow->Exit);
    EXPECT_TRUE(MainWindow->GameNew->Enabled());
    EXPECT_EQ(answer.Asked, 0);
}
