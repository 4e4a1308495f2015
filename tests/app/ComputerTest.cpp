// SPDX-License-Identifier: GPL-3.0-or-later
// The computer as a player in the real window, with the stand-in for the engine: its move is
// a press at the middle of the cell, it moves only where a person could press, the window
// goes on while it thinks, what changes the position stops it without a late move, and a
// question to the player holds it until it is answered.
#include "GamePositions.h"
#include "QuestionAnswer.h"
#include "WindowFixture.h"

#include <QTest>
#include <algorithm>
#include <chrono>

namespace {

class Computer : public WindowFixture {
protected:
    // Waits, handling events, until the computer has no move to come.
    static bool Settled() {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 5000);
    }

    // The cancelled searches have returned, and whatever they might have posted has been
    // handled.
    void Drained(int searches) {
        ASSERT_TRUE(mover->AwaitFinished(searches));
        QTest::qWait(20);
    }

    static int StateOf(int cell) { return TheGame().Cells()[cell]; }
    static int Pieces() {
        const CellStates cells = TheGame().Cells();
        return static_cast<int>(64 - std::count(cells.begin(), cells.end(), 0));
    }

    // A saved game of these cells ('1' player 1, '2' player 2, the rest empty) and turn.
    void SavePosition(const std::string& cells, int turn) {
        folder.Write("options.txt", "01" + std::to_string(turn));
        folder.Write("abc.txt", cells + std::string(64 - cells.size(), '0'));
    }

    // The computer plays player 2, the game has begun and the person has taken cell 0; the
    // computer's search is held.
    void ThinkingAfterTheFirstMove() {
        MainWindow->PlayersComputer2->Click();
        Click(MainWindow->Start);
        mover->Hold();
        PressCentre(0);
        ASSERT_TRUE(mover->AwaitStarted(1));
        ASSERT_TRUE(MainWindow->Play().ComputerThinking());
    }
};

// A game against the computer as player 2: the person's moves and the computer's replies
// in turn, ending with a move of the person's; then the cell of the computer's reply.
struct Reply {
    const char* Name;
    std::vector<int> Before;
    int Cell;
    bool HelpOn;
};

const Reply Replies[] = {
    {"FirstReply", {0}, 21, false},
    {"ReplyOnTheLastLayer", {5, 6, 7}, 63, false},
    {"WinningReply", {16, 0, 17, 1, 32, 2, 48}, 3, false},
    {"ReplyWithHelpOn", {16, 1, 17, 2, 18}, 3, true},
    {"BlockingAMarkWithHelpOn", {16, 1, 17, 2, 18}, 19, true},
};

class ComputerReply : public Computer, public testing::WithParamInterface<Reply> {
protected:
    // The names typed and, if asked, the help switched on before the game begins.
    void Prepare() {
        if (GetParam().HelpOn) {
            Click(MainWindow->Options);
            QTest::mouseClick(MainWindow->HelpOn->Widget(), Qt::LeftButton);
            Click(MainWindow->Exit);
        }
        MainWindow->NameBox1->SetText("Ann");
        MainWindow->NameBox2->SetText("Bob");
    }
};

} // namespace

// The computer's move leaves the game and every pixel as a person's press on that cell does;
// it was asked for player 2's move in the position on the board.
TEST_P(ComputerReply, IsAPressAtTheMiddleOfTheCell) {
    const Reply& reply = GetParam();
    Prepare();
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    for (std::size_t k = 0; k < reply.Before.size(); k += 2) {
        const bool last = k + 1 == reply.Before.size();
        mover->Prefer({last ? reply.Cell : reply.Before[k + 1]});
        PressCentre(reply.Before[k]);
        ASSERT_TRUE(Settled());
    }
    ASSERT_EQ(StateOf(reply.Cell), -1);
    ASSERT_TRUE(errors.empty());
    const WindowSnapshot computers = TakeSnapshot();
    const MoverControl::Request asked = mover->LastRequest();
    EXPECT_EQ(asked.ToMove, Player::Second);
    EXPECT_EQ(asked.Level, 0);

    TearDown();
    SetUp();
    Prepare();
    Click(MainWindow->Start);
    for (int cell : reply.Before) PressCentre(cell);
    EXPECT_EQ(TheGame().Cells(), asked.Cells);
    PressCentre(reply.Cell);
    std::vector<std::string> differences = Differences(TakeSnapshot(), computers);
    EXPECT_TRUE(differences.empty()) << testing::PrintToString(differences);
}

INSTANTIATE_TEST_SUITE_P(Replies, ComputerReply, testing::ValuesIn(Replies),
                         [](const testing::TestParamInfo<Reply>& info) {
                             return std::string(info.param.Name);
                         });

// As player 1 the computer opens the game at once; Undo waits until the person has moved,
// and then goes back to the person's turn.
TEST_F(Computer, AsPlayerOneItOpensAndUndoGoesBackToThePersonsTurn) {
    mover->Prefer({21, 42});
    MainWindow->PlayersComputer1->Click();
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Computer");
    Click(MainWindow->Start);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(21), 1);
    EXPECT_EQ(mover->LastRequest().ToMove, Player::First);
    EXPECT_FALSE(MainWindow->GameUndo->Enabled());
    PressCentre(0);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(42), 1);
    EXPECT_EQ(Pieces(), 3);
    ASSERT_TRUE(MainWindow->GameUndo->Enabled());
    MainWindow->GameUndo->Click();
    EXPECT_EQ(Pieces(), 1);
    EXPECT_EQ(StateOf(21), 1);
    EXPECT_FALSE(MainWindow->Play().ComputerThinking());
    EXPECT_FALSE(MainWindow->GameUndo->Enabled());
    // Redo replays the person's move and the computer's reply, without a new search.
    MainWindow->GameRedo->Click();
    EXPECT_EQ(Pieces(), 3);
    EXPECT_FALSE(MainWindow->Play().ComputerThinking());
    EXPECT_EQ(mover->Started(), 2);
}

// The computer moves only where a person could press a layer: not after a Load of a won
// position; and at once when it is chosen with its player to move, or a Load gives it the
// move, on the title screen as in a game.
TEST_F(Computer, MovesOnlyWhereAPersonCouldPress) {
    MainWindow->PlayersComputer2->Click();
    SavePosition("1", 1);
    mover->Prefer({29});
    Click(MainWindow->Load);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(29), -1);
    EXPECT_EQ(mover->Started(), 1);
    SavePosition("1111222", 1);
    Click(MainWindow->Load);
    EXPECT_FALSE(MainWindow->Play().ComputerThinking());
    SavePosition("1", 1);
    mover->Prefer({30});
    Click(MainWindow->Load);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(30), -1);
    EXPECT_EQ(mover->Started(), 2);

    MainWindow->PlayersTwo->Click();
    PressCentre(5);
    EXPECT_FALSE(MainWindow->Play().ComputerThinking());
    mover->Prefer({31});
    MainWindow->PlayersComputer2->Click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(31), -1);
    EXPECT_TRUE(errors.empty());
}

// While the computer thinks a press on a layer is ignored; its move comes, and then the
// person's presses count again.
TEST_F(Computer, PressesAreIgnoredWhileItThinks) {
    mover->Prefer({21});
    ThinkingAfterTheFirstMove();
    const WindowSnapshot before = TakeSnapshot();
    PressCentre(5);
    PressCentre(0);
    EXPECT_TRUE(Differences(before, TakeSnapshot()).empty());
    mover->Release();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(21), -1);
    EXPECT_EQ(StateOf(5), 0);
    PressCentre(5);
    EXPECT_EQ(StateOf(5), 1);
}

namespace {

// A command given while the computer thinks, the cells the board holds afterwards, and
// whether the mover is told to forget the game so far.
struct Interruption {
    const char* Name;
    void (*Command)();
    std::vector<int> Cells;
    bool Forgets;
};

void ClickButton(TButton* button) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

const Interruption Interruptions[] = {
    {"Load", [] { ClickButton(MainWindow->Load); }, {0, 1}, true},
    {"Undo", [] { MainWindow->GameUndo->Click(); }, {}, true},
    {"TwoPlayers", [] { MainWindow->PlayersTwo->Click(); }, {0}, true},
    {"ComputerPlaysPlayerOne", [] { MainWindow->PlayersComputer1->Click(); }, {0}, true},
    {"NewGame",
     [] {
         const QuestionAnswer answer("Abandon");
         MainWindow->GameNew->Click();
     },
     {},
     true},
    {"Quit",
     [] {
         const QuestionAnswer answer("Quit without saving");
         ClickButton(MainWindow->Quit);
     },
     {0},
     false},
};

class ComputerInterrupted : public Computer, public testing::WithParamInterface<Interruption> {};

} // namespace

// Load, Undo, a change of the players, New game and Quit (each answered as going on) stop the
// search, and no late move arrives; all but Quit make the mover forget the game it followed.
TEST_P(ComputerInterrupted, LeavesNoLateMove) {
    SavePosition("12", 0);
    ThinkingAfterTheFirstMove();
    const int forgotten = mover->Forgotten();
    GetParam().Command();
    EXPECT_EQ(mover->Forgotten(), forgotten + (GetParam().Forgets ? 1 : 0));
    EXPECT_FALSE(MainWindow->Play().ComputerThinking());
    mover->Release();
    Drained(1);
    EXPECT_EQ(mover->Cancelled(), 1);
    std::vector<int> cells;
    for (int cell = 0; cell < 64; ++cell)
        if (StateOf(cell) != 0) cells.push_back(cell);
    EXPECT_EQ(cells, GetParam().Cells);
    EXPECT_EQ(mover->Started(), 1);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ComputerInterrupted, testing::ValuesIn(Interruptions),
                         [](const testing::TestParamInfo<Interruption>& info) {
                             return std::string(info.param.Name);
                         });

namespace {

// A command that asks the player before it goes on.
struct Asking {
    const char* Name;
    void (*Command)();
};

void PrintTo(const Asking& asking, std::ostream* out) {
    *out << asking.Name;
}

const Asking AskingCommands[] = {
    {"NewGame", [] { MainWindow->GameNew->Click(); }},
    {"Quit", [] { ClickButton(MainWindow->Quit); }},
};

class ComputerAsked : public Computer, public testing::WithParamInterface<Asking> {};

} // namespace

// New game and Quit stop the search before they ask; Cancel lets the computer think again
// about the same position, and its move comes.
TEST_P(ComputerAsked, StopsWhileAskedAndThinksAgainOnCancel) {
    mover->Prefer({21});
    ThinkingAfterTheFirstMove();
    const MoverControl::Request first = mover->LastRequest();
    {
        QuestionAnswer answer("Cancel");
        bool thinking = true;
        answer.WhileOpen = [&thinking] { thinking = MainWindow->Play().ComputerThinking(); };
        GetParam().Command();
        EXPECT_EQ(answer.Asked, 1);
        EXPECT_FALSE(thinking) << "the computer thought while the player was asked";
    }
    Drained(1);
    EXPECT_EQ(mover->Cancelled(), 1);
    EXPECT_TRUE(MainWindow->Play().ComputerThinking());
    ASSERT_TRUE(mover->AwaitStarted(2));
    EXPECT_EQ(mover->LastRequest().Cells, first.Cells);
    mover->Release();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(21), -1);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ComputerAsked, testing::ValuesIn(AskingCommands),
                         [](const testing::TestParamInfo<Asking>& info) {
                             return std::string(info.param.Name);
                         });

// Save changes no position: it writes the position before the computer's move, and the move
// comes all the same.
TEST_F(Computer, SaveLetsItFinish) {
    mover->Prefer({21});
    ThinkingAfterTheFirstMove();
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("abc.txt"), "1" + std::string(63, '0'));
    EXPECT_TRUE(MainWindow->Play().ComputerThinking());
    mover->Release();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(21), -1);
    EXPECT_EQ(mover->Cancelled(), 0);
}

// While the computer thinks the window goes on: it paints, takes commands and opens dialogs.
TEST_F(Computer, TheWindowGoesOnWhileItThinks) {
    // The screen shows the cell as its picture is, without the mark of the last move.
    MainWindow->ViewMarkOff->Click();
    mover->Prefer({21});
    ThinkingAfterTheFirstMove();
    QTest::qWait(30);
    EXPECT_TRUE(MainWindow->Play().ComputerThinking());
    Click(MainWindow->HintButton);
    EXPECT_TRUE(TheGame().HintsShown());
    EXPECT_EQ(Screenshot().copy(MainWindow->Layer1->Left(), MainWindow->Layer1->Top(), 40, 40),
              CellPicture(Piece(TheGame().Colour(Player::First))));
    MainWindow->Menu()->Find("HelpHowToPlay")->Click();
    EXPECT_TRUE(MainWindow->HowToPlayDialog->Visible());
    MainWindow->HowToPlayDialog->Close();
    mover->Release();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StateOf(21), -1);
    EXPECT_FALSE(TheGame().HintsShown());
}

// The move is shown no sooner than the pause after the press.
TEST_F(Computer, ReplyComesAfterThePause) {
    MainWindow->Play().ComputerPause = std::chrono::milliseconds(300);
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    const auto pressed = std::chrono::steady_clock::now();
    PressCentre(0);
    ASSERT_TRUE(mover->AwaitFinished(1));
    ASSERT_TRUE(QTest::qWaitFor([] { return Pieces() == 2; }, 5000));
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(300));
}

// The pause runs while the computer thinks: a search longer than the pause is followed by its
// move at once, not by another pause.
TEST_F(Computer, ThePauseAndTheSearchOverlap) {
    MainWindow->Play().ComputerPause = std::chrono::milliseconds(2000);
    ThinkingAfterTheFirstMove();
    QTest::qWait(2100);
    EXPECT_EQ(Pieces(), 1);
    mover->Release();
    // Another whole pause would take 2 s more.
    EXPECT_TRUE(QTest::qWaitFor([] { return Pieces() == 2; }, 1500));
}

// The chosen strength is the level the mover is asked for.
TEST_F(Computer, PlaysAtTheChosenStrength) {
    MainWindow->StrengthItems[1]->Click();
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    PressCentre(0);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(mover->LastRequest().Level, 1);
    // A new strength in the middle of a search lets it finish.
    MainWindow->StrengthItems[0]->Click();
    mover->Hold();
    PressCentre(5);
    ASSERT_TRUE(mover->AwaitStarted(2));
    MainWindow->StrengthItems[1]->Click();
    EXPECT_TRUE(MainWindow->Play().ComputerThinking());
    mover->Release();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Pieces(), 4);
    EXPECT_EQ(mover->LastRequest().Level, 0);
}

// Redo while the computer thinks stops it and replays its move taken back.
TEST_F(Computer, RedoWhileItThinksReplaysTheMoveTakenBack) {
    mover->Prefer({21});
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    PressCentre(0);
    ASSERT_TRUE(Settled());
    MainWindow->GameUndo->Click();
    ASSERT_EQ(Pieces(), 0);
    // The person plays the move taken back; the computer's reply is still there to redo.
    mover->Hold();
    mover->Prefer({42});
    PressCentre(0);
    ASSERT_TRUE(mover->AwaitStarted(2));
    ASSERT_TRUE(MainWindow->GameRedo->Enabled());
    MainWindow->GameRedo->Click();
    EXPECT_FALSE(MainWindow->Play().ComputerThinking());
    mover->Release();
    Drained(2);
    EXPECT_EQ(StateOf(21), -1);
    EXPECT_EQ(StateOf(42), 0);
    EXPECT_EQ(Pieces(), 2);
}
