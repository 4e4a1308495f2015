// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of a game over the network between two instances of the window, each in a
// process of its own, on the loopback address: Undo and New game asked by one side and
// declined, then accepted, by the other in its question; a draw offer accepted; Resign from
// either side. After each game both boards and status lines are the same.
#include "QuestionAnswer.h"
#include "TwoInstances.h"

#include <QMessageBox>
#include <QTest>

#include <string>
#include <vector>

namespace {

class TwoWindowsRequests : public HostingInstance {
protected:
    void SetUp() override {
        HostingInstance::SetUp();
        Host("127.0.0.1");
    }

    // The joining instance follows this script (see ScriptedInstance below).
    void StartJoiner(QProcess& joiner, const QString& script) {
        HostingInstance::StartJoiner(joiner, "ScriptedInstance.FollowsItsScript",
                                     {{"GLIMMORA_TEST_SCRIPT", script}});
    }

    void Press(int cell) {
        PressOnOwnTurns({cell}, Player::First, [this](int at) { PressCentre(at); });
    }

    // Waits for the state of the host's board after the joiner's step.
    static bool Until(const std::function<bool()>& done) {
        return QTest::qWaitFor(done, InstancePatienceMs);
    }

    static bool Empty() {
        return MainWindow->Play().History().Moves().empty() && TheGame().Cells() == CellStates{};
    }

    // The joiner's window closing is said, and nothing else went wrong.
    void ExpectOnlyTheGoodbye() {
        for (const std::string& error : errors)
            EXPECT_NE(error.find("left the game"), std::string::npos) << error;
    }
};

// The joining instance, never on its own. Its script is a list of steps, one after another:
// a number is a cell pressed on its own turn; "Accept" and "Decline" answer the next
// question; "Start", "Draw" and "Resign" choose New game (or Start), Offer a draw and Resign
// once they can be chosen. Then it waits for the game's end and leaves its board's pictures.
class ScriptedInstance : public JoiningInstance {};

} // namespace

// Undo and New game asked here: each declined first, with the game unchanged on both boards,
// then accepted, on both boards; then the joiner moves and resigns.
TEST_F(TwoWindowsRequests, UndoAndNewGameDeclinedThenAccepted) {
    QProcess joiner;
    StartJoiner(joiner, "16,Decline,Accept,17,Decline,Accept,18,Resign");
    Press(0);
    ASSERT_TRUE(Until([] { return TheGame().Cells()[16] != 0; }));
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "undo accepted" : "undo declined");
        ASSERT_TRUE(Until([] { return MainWindow->GameUndo->Enabled(); }));
        MainWindow->GameUndo->Click();
        EXPECT_TRUE(StatusReads("Waiting for Guest."));
        if (accepted)
            ASSERT_TRUE(Until(Empty));
        else
            ASSERT_TRUE(Until([] { return StatusReads("Guest declined."); }));
    }
    Press(1);
    ASSERT_TRUE(Until([] { return TheGame().Cells()[17] != 0; }));
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "new game accepted" : "new game declined");
        // In a game going on, New game asks first whether to abandon it.
        const QuestionAnswer abandon("Abandon");
        MainWindow->GameNew->Click();
        EXPECT_EQ(abandon.Asked, 1);
        if (accepted)
            ASSERT_TRUE(Until(Empty));
        else
            ASSERT_TRUE(Until([] { return StatusReads("Guest declined."); }));
        EXPECT_EQ(MainWindow->Play().RemotePlayerSeat(), Player::Second);
    }
    Press(2);
    ASSERT_TRUE(Until([] { return TheGame().Finished(); }));
    EXPECT_NE(TheGame().Cells()[18], 0);
    EXPECT_TRUE(StatusReads("Guest resigned."));
    EXPECT_EQ(MainWindow->Play().Record({}).Result, RecordResult::SecondResigned);
    ExpectTheSameGame(joiner);
    ExpectOnlyTheGoodbye();
}

// The host resigns; the joiner asks for a new game with Start, accepted here, and then offers
// a draw, accepted here: both boards end in the agreed draw.
TEST_F(TwoWindowsRequests, ResignHereThenANewGameAndADrawAskedThere) {
    QProcess joiner;
    StartJoiner(joiner, "16,Start,Draw");
    Press(0);
    ASSERT_TRUE(Until([] { return TheGame().Cells()[16] != 0; }));
    MainWindow->GameResign->Click();
    ASSERT_TRUE(AnswerTheOpenQuestion("Resign", InstancePatienceMs));
    EXPECT_TRUE(StatusReads("Hostess resigned."));
    for (const char* words : {"Guest asks for a new game.", "Guest offers a draw."}) {
        SCOPED_TRACE(words);
        ASSERT_TRUE(Until([] { return OpenQuestion() != nullptr; }));
        EXPECT_EQ(OpenQuestion()->text().toStdString(), words);
        AnswerOpenQuestion(*OpenQuestion(), "Accept");
        ASSERT_TRUE(Until([] { return OpenQuestion() == nullptr; }));
    }
    ASSERT_TRUE(Until([] { return TheGame().Finished(); }));
    EXPECT_TRUE(StatusReads("Draw agreed."));
    EXPECT_TRUE(Empty());
    EXPECT_EQ(MainWindow->Play().Record({}).Result, RecordResult::DrawAgreed);
    ExpectTheSameGame(joiner);
    ExpectOnlyTheGoodbye();
}

TEST_F(ScriptedInstance, FollowsItsScript) {
    if (!Join()) GTEST_SKIP() << "the other instance of the two-window requests";
    const auto until = [](const std::function<bool()>& done) {
        return QTest::qWaitFor(done, InstancePatienceMs);
    };
    for (const QString& step : qEnvironmentVariable("GLIMMORA_TEST_SCRIPT").split(',')) {
        SCOPED_TRACE(step.toStdString());
        if (step == "Accept" || step == "Decline") {
            ASSERT_TRUE(AnswerTheOpenQuestion(step.toStdString(), InstancePatienceMs));
        } else if (step == "Start") {
            ASSERT_TRUE(until([] { return MainWindow->Start->Enabled(); }));
            Click(MainWindow->Start);
        } else if (step == "Draw" || step == "Resign") {
            TMenuItem* item = step == "Draw" ? MainWindow->GameDraw : MainWindow->GameResign;
            ASSERT_TRUE(until([item] { return item->Enabled(); }));
            item->Click();
            if (step == "Resign") {
                ASSERT_TRUE(AnswerTheOpenQuestion("Resign", InstancePatienceMs));
            }
        } else {
            PressOnOwnTurns({step.toInt()}, Player::Second,
                            [this](int cell) { PressCentre(cell); });
        }
    }
    ASSERT_TRUE(until([] { return TheGame().Finished(); }));
    EXPECT_TRUE(errors.empty()) << errors.front();
    LeavePictures();
}
