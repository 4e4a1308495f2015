// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands mean over the network, against a scripted joiner of our own: New game,
// a draw offer and Undo are requests the other side accepts or declines; Resign ends the game
// on both sides and the connection stays for a new game. The other side's requests are asked
// in a question that leaves the window and the connection working, and one no longer open
// is never answered. The status line and the record say how the game ended; Save keeps this
// side's own copy; the other player's moves read as one's own.
#include "NetworkClient.h"
#include "QuestionAnswer.h"
#include "app/NetworkGame.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using protocol::Proposal;

const RecordDate Boxing{2026, 12, 26, 3, 0, 0, 0};

std::string ReadName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

RecordResult Result() {
    return MainWindow->Play().Record(Boxing).Result;
}

class NetworkRequests : public HostingWindow {
protected:
    // Mallory joined, the host took cell 0 and Mallory cell 21: the host's turn.
    void SetUp() override {
        HostingWindow::SetUp();
        client = JoinedClient();
        client->KeepTalking();
        MoveThere(21);
    }

    // Mallory's move arrives on the host's board.
    void MoveThere(int cell) {
        client->Send(Wire(protocol::Move{cell}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return TheGame().Cells()[cell] != 0; }, PatienceMs));
    }

    // The host's request arrives at Mallory, and the status line says that it waits.
    void ExpectAsked(Proposal what) {
        ASSERT_TRUE(client->WaitFor<protocol::Request>());
        EXPECT_EQ(client->Last<protocol::Request>().What, what);
        EXPECT_TRUE(StatusReads("Waiting for Mallory."));
    }

    // Mallory asks; the window shows the question, not modal, with these words.
    QMessageBox* Asked(Proposal what, const std::string& words) {
        client->Send(Wire(protocol::Request{what}));
        EXPECT_TRUE(QTest::qWaitFor([] { return OpenQuestion() != nullptr; }, PatienceMs));
        QMessageBox* box = OpenQuestion();
        if (!box) return nullptr;
        EXPECT_EQ(box->text().toStdString(), words);
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(CaptionOf(box->defaultButton()), "Decline");
        return box;
    }

    static std::string CaptionOf(const QAbstractButton* button) {
        return button ? button->text().toStdString() : std::string();
    }

    // The answer the host sent Mallory.
    protocol::Answer AnswerSent() {
        EXPECT_TRUE(client->WaitFor<protocol::Answer>());
        return client->Last<protocol::Answer>();
    }

    // The board takes no press now: a press on an empty cell sends nothing and claims nothing.
    void ExpectPressIgnored(int cell) {
        const int moves = client->Count<protocol::Move>();
        PressCentre(cell);
        QTest::qWait(50);
        EXPECT_EQ(TheGame().Cells()[cell], 0);
        EXPECT_EQ(client->Count<protocol::Move>(), moves);
    }

    // The host's press is a move that Mallory receives.
    void ExpectPressSent(int cell) {
        const int moves = client->Count<protocol::Move>();
        PressCentre(cell);
        EXPECT_EQ(TheGame().Cells()[cell], StateOf(Player::First));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return client->Count<protocol::Move>() > moves; }, PatienceMs));
        EXPECT_EQ(client->Last<protocol::Move>().Cell, cell);
    }

    std::unique_ptr<Client> client;
};

} // namespace

// Mallory resigns: the host's board shows the finished game with who resigned, the record
// keeps it, nothing is wrong, and the connection stays: Start asks Mallory for a new game,
// which both sides then play with the seats as before.
TEST_F(NetworkRequests, TheOthersResignationEndsTheGameAndTheConnectionStays) {
    client->Send(Wire(protocol::Resign{}));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return MainWindow->Play().CurrentScreen().Shown == ScreenId::Finished; }, PatienceMs));
    EXPECT_TRUE(StatusReads("Mallory resigned."));
    EXPECT_EQ(ReadName(MainWindow->StatusLine->Widget()), "Mallory resigned.");
    EXPECT_EQ(Result(), RecordResult::SecondResigned);
    EXPECT_FALSE(MainWindow->GameResign->Enabled());
    EXPECT_FALSE(MainWindow->GameDraw->Enabled());
    EXPECT_TRUE(MainWindow->Start->Enabled());
    EXPECT_EQ(MainWindow->Play().RemotePlayerSeat(), Player::Second);
    ExpectPressIgnored(5);
    Click(MainWindow->Start);
    ExpectAsked(Proposal::NewGame);
    client->Send(Wire(protocol::Answer{Proposal::NewGame, true}));
    ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Cells()[0] == 0; }, PatienceMs));
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Playing);
    EXPECT_TRUE(StatusReads("Hostess is on the turn."));
    EXPECT_EQ(Result(), RecordResult::Unfinished);
    EXPECT_EQ(TheGame().Name(Player::Second), "Mallory");
    ExpectPressSent(5);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(client->lost, "");
}

// The host resigns from the Game menu: Mallory is told, the host's board shows it.
TEST_F(NetworkRequests, ResigningHereTellsTheOtherSide) {
    ASSERT_TRUE(MainWindow->GameResign->Enabled());
    MainWindow->GameResign->Click();
    ASSERT_TRUE(AnswerTheOpenQuestion("Resign", PatienceMs));
    ASSERT_TRUE(client->WaitFor<protocol::Resign>());
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Finished);
    EXPECT_TRUE(StatusReads("Hostess resigned."));
    EXPECT_EQ(Result(), RecordResult::FirstResigned);
    EXPECT_FALSE(MainWindow->GameResign->Enabled());
    EXPECT_FALSE(MainWindow->GameUndo->Enabled());
    ExpectPressIgnored(5);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Resign asks first, Cancel the default: cancelled, nothing is sent and the game goes on;
// answered once the other side has resigned meanwhile, nothing is sent either, for the game
// it would resign is over.
TEST_F(NetworkRequests, ResignAsksFirstAndGivesUpOnlyAGameThatGoesOn) {
    MainWindow->GameResign->Click();
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenQuestion() != nullptr; }, PatienceMs));
    EXPECT_EQ(OpenQuestion()->text().toStdString(), "Resign this game?");
    ASSERT_NE(OpenQuestion()->defaultButton(), nullptr);
    EXPECT_EQ(OpenQuestion()->defaultButton()->text().toStdString(), "Cancel");
    ASSERT_TRUE(AnswerTheOpenQuestion("Cancel", PatienceMs));
    // The move arrives after anything sent before it: no resignation went.
    ExpectPressSent(5);
    EXPECT_EQ(client->Count<protocol::Resign>(), 0);
    client->Send(Wire(protocol::Move{20}));
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow->GameResign->Enabled(); }, PatienceMs));

    MainWindow->GameResign->Click();
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenQuestion() != nullptr; }, PatienceMs));
    client->Send(Wire(protocol::Resign{}));
    ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Finished(); }, PatienceMs));
    ASSERT_TRUE(AnswerTheOpenQuestion("Resign", PatienceMs));
    EXPECT_TRUE(StatusReads("Mallory resigned."));
    EXPECT_EQ(Result(), RecordResult::SecondResigned);
    // Start's request follows anything the answer could have sent.
    Click(MainWindow->Start);
    ExpectAsked(Proposal::NewGame);
    EXPECT_EQ(client->Count<protocol::Resign>(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Resign's question answered after a new game began meanwhile resigns nothing: the answer
// was for the game that is gone.
TEST_F(NetworkRequests, ResignAnsweredAfterANewGameLeavesTheNewGame) {
    const auto box = [](const std::string& words) -> QMessageBox* {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(widget);
                shown && shown->isVisible() && shown->text().toStdString() == words)
                return shown;
        return nullptr;
    };
    MainWindow->GameResign->Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box("Resign this game?") != nullptr; }, PatienceMs));
    client->Send(Wire(protocol::Request{Proposal::NewGame}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box("Mallory asks for a new game.") != nullptr; },
                                PatienceMs));
    AnswerOpenQuestion(*box("Mallory asks for a new game."), "Accept");
    ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Cells()[0] == 0; }, PatienceMs));
    AnswerOpenQuestion(*box("Resign this game?"), "Resign");
    ASSERT_TRUE(QTest::qWaitFor([&] { return box("Resign this game?") == nullptr; }, PatienceMs));
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Playing);
    EXPECT_EQ(Result(), RecordResult::Unfinished);
    // The move arrives after anything sent before it: no resignation went.
    ExpectPressSent(5);
    EXPECT_EQ(client->Count<protocol::Resign>(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The host offers a draw and waits, the board taking no presses: accepted, the game ends
// drawn; declined, the status line says so and the game goes on.
TEST_F(NetworkRequests, ADrawOfferedHereIsAcceptedOrDeclined) {
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "declined");
        client->received.clear();
        ASSERT_TRUE(MainWindow->GameDraw->Enabled());
        MainWindow->GameDraw->Click();
        ExpectAsked(Proposal::Draw);
        EXPECT_FALSE(MainWindow->GameDraw->Enabled());
        EXPECT_FALSE(MainWindow->GameResign->Enabled());
        EXPECT_FALSE(MainWindow->GameUndo->Enabled());
        ExpectPressIgnored(9);
        client->Send(Wire(protocol::Answer{Proposal::Draw, accepted}));
        if (accepted) {
            ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Finished(); }, PatienceMs));
            EXPECT_TRUE(StatusReads("Draw agreed."));
            EXPECT_EQ(Result(), RecordResult::DrawAgreed);
            EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Finished);
            ExpectPressIgnored(10);
        } else {
            ASSERT_TRUE(
                QTest::qWaitFor([] { return StatusReads("Mallory declined."); }, PatienceMs));
            EXPECT_EQ(Result(), RecordResult::Unfinished);
            ExpectPressSent(5);
            MoveThere(22);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Undo asks Mallory to go back to the host's last turn; Redo stays off. Declined, nothing is
// taken back; accepted, the host's last move and Mallory's since are.
TEST_F(NetworkRequests, UndoHereIsARequest) {
    ExpectPressSent(5);
    MoveThere(22);
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "declined");
        client->received.clear();
        ASSERT_TRUE(MainWindow->GameUndo->Enabled());
        EXPECT_FALSE(MainWindow->GameRedo->Enabled());
        MainWindow->GameUndo->Click();
        ExpectAsked(Proposal::Undo);
        EXPECT_EQ(TheGame().Cells()[22], StateOf(Player::Second));
        client->Send(Wire(protocol::Answer{Proposal::Undo, accepted}));
        if (accepted) {
            ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Cells()[22] == 0; }, PatienceMs));
            EXPECT_EQ(TheGame().Cells()[5], 0);
            EXPECT_EQ(MainWindow->Play().History().Moves(), (std::vector<int>{0, 21}));
            EXPECT_TRUE(StatusReads("Hostess is on the turn."));
            EXPECT_FALSE(MainWindow->GameRedo->Enabled());
            ExpectPressSent(6);
        } else {
            ASSERT_TRUE(
                QTest::qWaitFor([] { return StatusReads("Mallory declined."); }, PatienceMs));
            EXPECT_EQ(MainWindow->Play().History().Moves(), (std::vector<int>{0, 21, 5, 22}));
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Mallory's requests are asked here in a question that is not modal: meanwhile the connection
// lives on past the heartbeat's time and the board waits for the answer, which is sent and
// made on the board.
TEST_F(NetworkRequests, TheOthersRequestsAreAskedWithoutStoppingTheWindow) {
    const struct {
        Proposal What;
        const char* Words;
        bool Accepted;
    } table[] = {
        {Proposal::Draw, "Mallory offers a draw.", false},
        {Proposal::Undo, "Mallory asks to take back their last move.", false},
        {Proposal::NewGame, "Mallory asks for a new game.", false},
        {Proposal::Undo, "Mallory asks to take back their last move.", true},
        {Proposal::Draw, "Mallory offers a draw.", true},
        {Proposal::NewGame, "Mallory asks for a new game.", true},
    };
    for (const auto& each : table) {
        SCOPED_TRACE(each.Words + std::string(each.Accepted ? ", accepted" : ", declined"));
        client->received.clear();
        const std::vector<int> moves = MainWindow->Play().History().Moves();
        QMessageBox* box = Asked(each.What, each.Words);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(MainWindow->GameDraw->Enabled());
        if (MainWindow->Play().PersonCouldPress()) ExpectPressIgnored(5);
        // Longer than the heartbeat's time: both sides keep the connection.
        QTest::qWait(TimeoutMs + 200);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(client->lost, "");
        AnswerOpenQuestion(*box, each.Accepted ? "Accept" : "Decline");
        const protocol::Answer sent = AnswerSent();
        EXPECT_EQ(sent, (protocol::Answer{each.What, each.Accepted}));
        EXPECT_EQ(OpenQuestion(), nullptr);
        if (!each.Accepted) {
            EXPECT_EQ(MainWindow->Play().History().Moves(), moves);
            continue;
        }
        switch (each.What) {
        case Proposal::Undo:
            // Mallory's last move is taken back: Mallory's turn again.
            EXPECT_EQ(MainWindow->Play().History().Moves(), std::vector<int>{0});
            MoveThere(23);
            break;
        case Proposal::Draw:
            EXPECT_TRUE(StatusReads("Draw agreed."));
            EXPECT_EQ(Result(), RecordResult::DrawAgreed);
            break;
        case Proposal::NewGame:
            EXPECT_EQ(TheGame().Cells(), CellStates{});
            EXPECT_EQ(MainWindow->Play().RemotePlayerSeat(), Player::Second);
            ExpectPressSent(7);
            break;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Requests that cross: while the host's own waits, it declines Mallory's, whose answer then
// settles the host's. A draw that Mallory offers after the game ended on the host's board
// (it crossed the end) is declined, and nothing is wrong.
TEST_F(NetworkRequests, CrossedRequestsAreSettledByTheHost) {
    MainWindow->GameDraw->Click();
    ExpectAsked(Proposal::Draw);
    client->Send(Wire(protocol::Request{Proposal::Undo}));
    EXPECT_EQ(AnswerSent(), (protocol::Answer{Proposal::Undo, false}));
    EXPECT_EQ(OpenQuestion(), nullptr);
    client->Send(Wire(protocol::Answer{Proposal::Draw, false}));
    ASSERT_TRUE(QTest::qWaitFor([] { return StatusReads("Mallory declined."); }, PatienceMs));
    MainWindow->GameResign->Click();
    ASSERT_TRUE(AnswerTheOpenQuestion("Resign", PatienceMs));
    ASSERT_TRUE(client->WaitFor<protocol::Resign>());
    client->received.clear();
    client->Send(Wire(protocol::Request{Proposal::Draw}));
    EXPECT_EQ(AnswerSent(), (protocol::Answer{Proposal::Draw, false}));
    EXPECT_TRUE(StatusReads("Hostess resigned."));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(client->lost, "");
}

// Mallory's question is open when the connection is lost: the question goes, no answer is
// ever sent (not to the next joiner either, who takes the game up again), and the status line
// and the record say the connection was lost.
TEST_F(NetworkRequests, ARequestOpenWhenTheConnectionIsLostIsNeverAnswered) {
    ASSERT_NE(Asked(Proposal::Draw, "Mallory offers a draw."), nullptr);
    client->Cut();
    ASSERT_TRUE(WaitForError());
    EXPECT_NE(errors.back().find("lost"), std::string::npos) << errors.back();
    EXPECT_EQ(OpenQuestion(), nullptr);
    EXPECT_TRUE(StatusReads("Connection lost."));
    EXPECT_EQ(Result(), RecordResult::ConnectionLost);
    EXPECT_FALSE(MainWindow->GameDraw->Enabled());
    Client back(port, code);
    ASSERT_TRUE(back.WaitConnected());
    back.Send(Wire(AHello("Mallory")));
    ASSERT_TRUE(back.WaitFor<protocol::Start>());
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow->Play().RemotePlayerSeat().has_value(); },
                                PatienceMs));
    EXPECT_TRUE(StatusReads("Hostess is on the turn."));
    EXPECT_EQ(Result(), RecordResult::Unfinished);
    PressCentre(5);
    ASSERT_TRUE(back.WaitFor<protocol::Move>());
    EXPECT_EQ(back.Count<protocol::Answer>(), 0);
}

// Save in a game over the network writes this side's own copy in its working folder and
// sends nothing; the game goes on.
TEST_F(NetworkRequests, SaveKeepsThisSidesOwnCopy) {
    const std::vector<protocol::Message> before = client->received;
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("abc.txt").substr(0, 22), "1" + std::string(20, '0') + "2");
    QTest::qWait(100);
    std::vector<protocol::Message> since(client->received.begin() + before.size(),
                                         client->received.end());
    std::erase_if(since, [](const protocol::Message& message) {
        return std::holds_alternative<protocol::Heartbeat>(message);
    });
    EXPECT_TRUE(since.empty());
    ExpectPressSent(5);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The other player's move reads as one's own: its cell's name names its owner and is read
// only, and the status line reads whose turn it is, as after a move of the player here.
TEST_F(NetworkRequests, TheOthersMovesReadAsOnesOwn) {
    const auto cellReads = [](int cell) {
        return MainWindow->Overlay->CellName(cell, MainWindow->Overlay->ReadCell(cell));
    };
    const int theirs = CellIndex(2, 6);
    EXPECT_EQ(cellReads(theirs), "layer 3, row 2, column 3: empty");
    ExpectPressSent(5);
    EXPECT_EQ(cellReads(5), "layer 1, row 2, column 2: Hostess");
    EXPECT_EQ(ReadName(MainWindow->StatusLine->Widget()), "Mallory is on the turn.");
    MoveThere(theirs);
    EXPECT_EQ(cellReads(theirs), "layer 3, row 2, column 3: Mallory");
    EXPECT_TRUE(MainWindow->Overlay->ReadCell(theirs).ReadOnly);
    EXPECT_EQ(ReadName(MainWindow->StatusLine->Widget()), "Hostess is on the turn.");
}
