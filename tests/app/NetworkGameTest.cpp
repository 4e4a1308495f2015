// SPDX-License-Identifier: GPL-3.0-or-later
// The game over the network, on this machine's loopback addresses only: a whole game by
// presses in two instances of the window (the joiner a process of its own), and a hostile
// client of our own against a hosting window, which goes on handling presses, ends the
// connection within its timeout and never changes its board.
#include "app/NetworkGame.h"
#include "EnvironmentVariable.h"
#include "NetworkClient.h"
#include "WindowFixture.h"

#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

class NetworkGameTest : public HostingWindow {
protected:
    // The window answers presses: Options opens the settings and Exit closes them.
    void ExpectPressesAnswered() {
        const ScreenId before = MainWindow->Play().CurrentScreen().Shown;
        if (before != ScreenId::Title) return;
        Click(MainWindow->Options);
        EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::SettingsOverTitle);
        Click(MainWindow->Exit);
        EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Title);
    }
};

} // namespace

// A joiner with the code and a greeting starts the game, names and colours its own.
TEST_F(NetworkGameTest, AJoinerWithTheCodeStartsTheGame) {
    EXPECT_NE(port, 0);
    EXPECT_EQ(code.size(), 19u);
    auto client = JoinedClient();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(TheGame().Name(Player::First), "Hostess");
    EXPECT_EQ(TheGame().Name(Player::Second), "Mallory");
    EXPECT_EQ(TheGame().Cells()[0], StateOf(Player::First));
    // Colours were 0 and 3: each keeps its own.
    EXPECT_EQ(TheGame().Colour(Player::Second), 3);
    // The joiner's move arrives through the press path.
    client->Send(Wire(protocol::Move{21}));
    EXPECT_TRUE(QTest::qWaitFor([] { return TheGame().Cells()[21] != 0; }, PatienceMs));
    EXPECT_EQ(TheGame().Cells()[21], StateOf(Player::Second));
    EXPECT_EQ(CellSquare(21), CellPicture(Piece(3)));
}

// A hostile joiner's messages, after a proper greeting and the host's first move: each ends
// the connection with words naming what was wrong, and the board stays as it was.
TEST_F(NetworkGameTest, ABadMessageEndsTheConnectionAndLeavesTheBoard) {
    const struct {
        const char* What;
        // A good move sent before, if any.
        std::optional<int> Good;
        std::string Bytes;
        const char* Words;
    } table[] = {
        {"garbage", {}, protocol::Framed("\x09garbage"), "unknown kind"},
        {"a message over the limit",
         {},
         std::string("\x04\x00", 2) + std::string(1024, 'x'),
         "over the limit"},
        {"a move on a taken cell", {}, Wire(protocol::Move{0}), "taken cell"},
        {"a move out of turn", 5, Wire(protocol::Move{6}), "out of turn"},
        {"a second greeting", {}, Wire(AHello("Again")), "out of order"},
    };
    for (const auto& bad : table) {
        SCOPED_TRACE(bad.What);
        errors.clear();
        auto client = JoinedClient();
        CellStates expected = TheGame().Cells();
        if (bad.Good) {
            client->Send(Wire(protocol::Move{*bad.Good}));
            expected[*bad.Good] = StateOf(Player::Second);
        }
        client->Send(bad.Bytes);
        ASSERT_TRUE(WaitForError());
        EXPECT_NE(errors.back().find(bad.Words), std::string::npos) << errors.back();
        EXPECT_TRUE(client->WaitLost());
        EXPECT_EQ(TheGame().Cells(), expected);
        // The host listens on for the next joiner, who begins a new game.
        EXPECT_FALSE(MainWindow->Play().RemotePlayerSeat());
    }
}

// Another version of the protocol is told so and refused; the host's board stays unplayed.
TEST_F(NetworkGameTest, AnotherVersionIsToldSoAndRefused) {
    Client client(port, code);
    ASSERT_TRUE(client.WaitConnected());
    client.Send(Wire(AHello("Future", protocol::Version + 1)));
    ASSERT_TRUE(client.WaitFor<protocol::Goodbye>());
    EXPECT_EQ(std::get<protocol::Goodbye>(client.received.back()).Why,
              protocol::Reason::WrongVersion);
    ASSERT_TRUE(WaitForError());
    EXPECT_NE(errors.back().find("version"), std::string::npos) << errors.back();
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Title);
}

// A peer that sends its greeting one byte at a time, slower than the handshake allows: the
// window answers presses meanwhile and the connection ends within the timeout.
TEST_F(NetworkGameTest, ATricklerIsCutOffWhileTheWindowPlaysOn) {
    Client client(port, code);
    ASSERT_TRUE(client.WaitConnected());
    const std::string hello = Wire(AHello("Slowpoke"));
    std::size_t sent = 0;
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        if (sent < hello.size() && client.lost.empty()) client.Send(hello.substr(sent++, 1));
    });
    trickle.start(TimeoutMs / 10);
    const auto began = std::chrono::steady_clock::now();
    ExpectPressesAnswered();
    ASSERT_TRUE(client.WaitLost());
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(sent, hello.size());
    EXPECT_LT(took, std::chrono::milliseconds(3 * TimeoutMs));
    ASSERT_TRUE(WaitForError());
    EXPECT_NE(errors.back().find("did not greet in time"), std::string::npos) << errors.back();
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Title);
}

// Bytes that are no encrypted channel are cut off; a joiner with a wrong code never gets an
// encrypted channel, and after five the host stops listening and says so.
TEST_F(NetworkGameTest, FiveWrongCodesStopTheHost) {
    const std::string wrong = code.substr(0, 18) + (code.back() == 'A' ? "B" : "A");
    QTcpSocket plain;
    plain.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(plain.waitForConnected(PatienceMs));
    plain.write("GET / HTTP/1.0\r\n\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain.state() == QAbstractSocket::UnconnectedState; },
                                PatienceMs));
    for (int attempt = 1; attempt <= protocol::WrongCodesAllowed; ++attempt) {
        SCOPED_TRACE(attempt);
        Client client(port, wrong);
        EXPECT_TRUE(client.WaitLost());
        EXPECT_FALSE(client.connected);
        ExpectPressesAnswered();
    }
    ASSERT_TRUE(WaitForError());
    EXPECT_NE(errors.back().find("stopped listening"), std::string::npos) << errors.back();
    Client late(port, code);
    EXPECT_TRUE(late.WaitLost());
    EXPECT_FALSE(late.connected);
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Title);
}

// One game at a time: a second joiner is told the game is full, and the first plays on.
TEST_F(NetworkGameTest, ASecondJoinerIsToldTheGameIsFull) {
    auto first = JoinedClient();
    Client second(port, code);
    ASSERT_TRUE(second.WaitFor<protocol::Goodbye>());
    EXPECT_EQ(std::get<protocol::Goodbye>(second.received.back()).Why, protocol::Reason::GameFull);
    EXPECT_TRUE(MainWindow->Play().RemotePlayerSeat());
    EXPECT_TRUE(errors.empty());
}

// A joiner that goes silent is lost after the heartbeat's time; the game stays on the board.
TEST_F(NetworkGameTest, ASilentJoinerIsLostAndTheGameStays) {
    auto client = JoinedClient();
    // Our client's link sends no heartbeats: it is silent.
    ASSERT_TRUE(WaitForError());
    EXPECT_NE(errors.back().find("not been heard from"), std::string::npos) << errors.back();
    EXPECT_EQ(TheGame().Cells()[0], StateOf(Player::First));
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Playing);
    EXPECT_FALSE(MainWindow->Play().RemotePlayerSeat());
}

// After the game, a game of the host's own (the one saved in it, loaded) leaves the game over
// the network: the other side is told, and the game is for this window alone.
TEST_F(NetworkGameTest, ALoadedGameHereLeavesTheGameOverTheNetwork) {
    auto client = JoinedClient();
    Click(MainWindow->Save);
    // The joiner's moves, each answered by the host's along the first row.
    const std::pair<int, int> moves[] = {{16, 1}, {17, 2}, {18, 3}};
    for (const auto& [theirs, ours] : moves) {
        client->Send(Wire(protocol::Move{theirs}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return TheGame().Cells()[theirs] != 0; }, PatienceMs));
        PressCentre(ours);
    }
    ASSERT_TRUE(TheGame().Finished());
    Click(MainWindow->Load);
    ASSERT_TRUE(client->WaitFor<protocol::Goodbye>());
    EXPECT_EQ(std::get<protocol::Goodbye>(client->received.back()).Why, protocol::Reason::Leaving);
    EXPECT_FALSE(MainWindow->Play().RemotePlayerSeat());
    PressCentre(40);
    PressCentre(41);
    // The saved game goes on with player 2's move, and this window plays both.
    EXPECT_EQ(TheGame().Cells()[40], StateOf(Player::Second));
    EXPECT_EQ(TheGame().Cells()[41], StateOf(Player::First));
    EXPECT_TRUE(errors.empty());
}

// A joiner lost mid-game and back with the code: the host sends the game so far, its board
// unchanged, and the game goes on.
TEST_F(NetworkGameTest, AJoinerBackWithTheCodeResumesTheGame) {
    auto client = JoinedClient();
    client->Send(Wire(protocol::Move{21}));
    ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Cells()[21] != 0; }, PatienceMs));
    // Gone without a goodbye.
    client.reset();
    ASSERT_TRUE(WaitForError());
    EXPECT_NE(errors.back().find("lost"), std::string::npos) << errors.back();
    const CellStates before = TheGame().Cells();
    Client back(port, code);
    ASSERT_TRUE(back.WaitConnected());
    back.Send(Wire(AHello("Mallory")));
    ASSERT_TRUE(back.WaitFor<protocol::Start>());
    for (const protocol::Message& message : back.received) {
        if (const auto* start = std::get_if<protocol::Start>(&message)) {
            EXPECT_EQ(start->Moves, (std::vector<int>{0, 21}));
        }
    }
    EXPECT_EQ(TheGame().Cells(), before);
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow->Play().RemotePlayerSeat().has_value(); },
                                PatienceMs));
    PressCentre(1);
    ASSERT_TRUE(back.WaitFor<protocol::Move>());
    EXPECT_EQ(TheGame().Cells()[1], StateOf(Player::First));
}

// A joiner that left with a goodbye, or a game of the host's own since, is not resumed: the
// next joiner begins a new game.
TEST_F(NetworkGameTest, AfterAGoodbyeTheNextJoinerBeginsANewGame) {
    auto client = JoinedClient();
    client->Send(Wire(protocol::Goodbye{protocol::Reason::Leaving}));
    ASSERT_TRUE(WaitForError());
    EXPECT_NE(errors.back().find("left the game"), std::string::npos) << errors.back();
    client.reset();
    errors.clear();
    auto next = JoinedClient();
    for (const protocol::Message& message : next->received) {
        if (const auto* start = std::get_if<protocol::Start>(&message)) {
            EXPECT_TRUE(start->Moves.empty());
        }
    }
    EXPECT_TRUE(errors.empty());
}
