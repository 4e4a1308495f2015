// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game over the network between two instances of the window, each in a process of
// its own, on a loopback address: this test's window hosts, and this test program, started
// once more as the other instance, joins; each presses its own moves. Both boards and status
// lines end the same, also when the joining process is killed mid-game and started again.
#include "EnvironmentVariable.h"
#include "WindowFixture.h"
#include "app/NetworkGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int PatienceMs = 20000;
// The host, who plays first, takes the first row of layer 0; the joiner three of layer 1.
const std::vector<int> HostMoves{0, 1, 2, 3};
const std::vector<int> JoinerMoves{16, 17, 18};

// The pictures a player sees of a game: the status line, then the four layers.
std::array<QImage, 5> BoardPictures() {
    const WindowSnapshot snapshot = TakeSnapshot();
    return {snapshot.Status, snapshot.Layers[0], snapshot.Layers[1], snapshot.Layers[2],
            snapshot.Layers[3]};
}

QString PictureFile(const QString& folder, int index) {
    return folder + "/picture" + QString::number(index) + ".png";
}

// Presses each of the moves when it is the turn of the player this window plays.
void PressOnOwnTurns(const std::vector<int>& moves, Player own,
                     const std::function<void(int)>& press) {
    for (int cell : moves) {
        SCOPED_TRACE(cell);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const Controller& play = MainWindow->Play();
                return play.RemotePlayerSeat() && play.History().PlayerToMove() == own &&
                       play.PersonCouldPress();
            },
            PatienceMs));
        press(cell);
        ASSERT_NE(TheGame().Cells()[cell], 0);
    }
}

QString MoveList(const std::vector<int>& moves) {
    QStringList cells;
    for (int cell : moves) cells.append(QString::number(cell));
    return cells.join(',');
}

class TwoWindowsGame : public WindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (std::string(GetParam()) == "::1") {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHostIPv6))
                GTEST_SKIP() << "this machine has no IPv6 loopback address ::1";
        }
        MainWindow->SetNameBoxText(Player::First, "Hostess");
        auto game = TNetworkGame::Host(MainWindow->Play(), *MainWindow, 0, Player::First);
        port = game->Port();
        code = game->Code();
        MainWindow->PlayOverNetwork(std::move(game));
        ASSERT_TRUE(QDir().mkpath(report));
    }

    // Starts this test program as the joining instance, which presses these moves on its
    // turns and, once the game is over, leaves the pictures of its board in `report`.
    void StartJoiner(QProcess& joiner, const std::vector<int>& moves) {
        const QString address = GetParam();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString at = address.contains(':') ? "[" + address + "]" : address;
        environment.insert("GLIMMORA_TEST_JOIN", at + ":" + QString::number(port));
        environment.insert("GLIMMORA_TEST_CODE", QString::fromStdString(code));
        environment.insert("GLIMMORA_TEST_MOVES", MoveList(moves));
        environment.insert("GLIMMORA_TEST_REPORT", report);
        environment.insert("XDG_CONFIG_HOME", report + "/configuration");
        joiner.setProcessEnvironment(environment);
        joiner.setProcessChannelMode(QProcess::ForwardedChannels);
        joiner.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=OtherInstance.PressesTheJoinersMoves"});
        ASSERT_TRUE(joiner.waitForStarted(PatienceMs));
    }

    // The joiner ended well, and both boards and status lines are alike.
    void ExpectTheSameGame(QProcess& joiner) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return joiner.state() == QProcess::NotRunning; }, PatienceMs));
        EXPECT_EQ(joiner.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(joiner.exitCode(), 0);
        EXPECT_TRUE(TheGame().Finished());
        EXPECT_EQ(TheGame().Name(Player::Second), "Guest");
        const std::array<QImage, 5> ours = BoardPictures();
        for (int index = 0; index < 5; ++index) {
            SCOPED_TRACE(index);
            const QImage theirs(PictureFile(report, index));
            ASSERT_FALSE(theirs.isNull());
            EXPECT_EQ(theirs.convertToFormat(ours[index].format()), ours[index]);
        }
    }

    EnvironmentVariable timeouts{"GLIMMORA_NETWORK_TIMEOUT_MS", "5000"};
    std::uint16_t port = 0;
    std::string code;
    const QString report = QDir::currentPath() + "/joiner";
};

// The other instance: started by the two-window game, never on its own.
class OtherInstance : public WindowFixture {};

} // namespace

TEST_P(TwoWindowsGame, AWholeGameEndsTheSameOnBothBoards) {
    QProcess joiner;
    StartJoiner(joiner, JoinerMoves);
    PressOnOwnTurns(HostMoves, Player::First, [this](int cell) { PressCentre(cell); });
    ExpectTheSameGame(joiner);
    // The joiner's window closing is said, and nothing else went wrong.
    for (const std::string& error : errors)
        EXPECT_NE(error.find("left the game"), std::string::npos) << error;
}

// The joining process is killed after its first move and started again with the same code:
// the host sends it the game so far, and the game goes on to its end on both boards.
TEST_P(TwoWindowsGame, AKilledJoinerComesBackToTheSameGame) {
    {
        QProcess first;
        StartJoiner(first, {JoinerMoves[0]});
        PressOnOwnTurns({HostMoves[0]}, Player::First, [this](int cell) { PressCentre(cell); });
        ASSERT_TRUE(
            QTest::qWaitFor([] { return TheGame().Cells()[JoinerMoves[0]] != 0; }, PatienceMs));
        first.kill();
        ASSERT_TRUE(first.waitForFinished(PatienceMs));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, PatienceMs));
    EXPECT_NE(errors.back().find("lost"), std::string::npos) << errors.back();
    errors.clear();
    QProcess second;
    StartJoiner(second, {JoinerMoves.begin() + 1, JoinerMoves.end()});
    PressOnOwnTurns({HostMoves.begin() + 1, HostMoves.end()}, Player::First,
                    [this](int cell) { PressCentre(cell); });
    ExpectTheSameGame(second);
}

INSTANTIATE_TEST_SUITE_P(OnLoopback, TwoWindowsGame, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) {
                             return std::string(info.param == std::string("::1") ? "IPv6" : "IPv4");
                         });

TEST_F(OtherInstance, PressesTheJoinersMoves) {
    const QString at = qEnvironmentVariable("GLIMMORA_TEST_JOIN");
    if (at.isEmpty()) GTEST_SKIP() << "the other instance of the two-window game";
    const QString report = qEnvironmentVariable("GLIMMORA_TEST_REPORT");
    std::vector<int> moves;
    for (const QString& cell : qEnvironmentVariable("GLIMMORA_TEST_MOVES").split(','))
        moves.push_back(cell.toInt());
    const qsizetype colon = at.lastIndexOf(':');
    QString host = at.left(colon);
    if (host.startsWith('[')) host = host.mid(1, host.size() - 2);
    MainWindow->SetNameBoxText(Player::First, "Guest");
    MainWindow->PlayOverNetwork(
        TNetworkGame::Join(MainWindow->Play(), *MainWindow, host.toStdString(),
                           static_cast<std::uint16_t>(at.mid(colon + 1).toUInt()),
                           qEnvironmentVariable("GLIMMORA_TEST_CODE").toStdString()));
    PressOnOwnTurns(moves, Player::Second, [this](int cell) { PressCentre(cell); });
    ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Finished(); }, PatienceMs));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(TheGame().Name(Player::First), "Hostess");
    const std::array<QImage, 5> pictures = BoardPictures();
    for (int index = 0; index < 5; ++index)
        ASSERT_TRUE(pictures[index].save(PictureFile(report, index)));
}
