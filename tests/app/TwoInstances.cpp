// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwoInstances.h"

#include "app/NetworkGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>
#include <QTest>

// Plays one network game between two processes of the same test program and checks that both end
// with the same board. The host opens the game, then starts its own executable again as the
// joiner, handing over address, code and report folder in environment variables. Each side presses
// only its own moves; the joiner saves its pictures in the report folder, and the host compares
// them with its own once the joiner has exited. Host must come before StartJoiner, which uses the
// address, port and code it stores.
std::array<QImage, 5> BoardPictures() {
    const WindowSnapshot snapshot = TakeSnapshot();
    return {snapshot.Status, snapshot.Layers[0], snapshot.Layers[1], snapshot.Layers[2],
            snapshot.Layers[3]};
}

QString PictureFile(const QString& folder, int index) {
    return folder + "/picture" + QString::number(index) + ".png";
}

// `moves` holds only the moves of `own`. Waiting runs the event loop, so the other side's moves
// can arrive meanwhile. A failed assertion leaves this function only, not the calling test.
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
            InstancePatienceMs));
        press(cell);
        ASSERT_NE(TheGame().Cells()[cell], 0);
    }
}

QString MoveList(const std::vector<int>& moves) {
    QStringList cells;
    for (int cell : moves) cells.append(QString::number(cell));
    return cells.join(',');
}

// GTEST_SKIP returns from here only, so the calling test must check for the skip before going on.
void HostingInstance::Host(const QString& on) {
    address = on;
    if (address == "::1") {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHostIPv6))
            GTEST_SKIP() << "this machine has no IPv6 loopback address ::1";
    }
    MainWindow->SetNameBoxText(Player::First, "Hostess");
    auto game = TNetworkGame::Host(MainWindow->Play(), *MainWindow, 0, Player::First);
    // Port and code are read before `game` is moved away.
    port = game->Port();
    code = game->Code();
    MainWindow->PlayOverNetwork(std::move(game));
    ASSERT_TRUE(QDir().mkpath(report));
}

void HostingInstance::StartJoiner(QProcess& joiner, const QString& test,
                                  const std::vector<std::pair<QString, QString>>& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The brackets keep the port apart from an IPv6 address: "::1" with port 5000 becomes
    // "[::1]:5000".
    const QString at = address.contains(':') ? "[" + address + "]" : address;
    environment.insert("GLIMMORA_TEST_JOIN", at + ":" + QString::number(port));
    environment.insert("GLIMMORA_TEST_CODE", QString::fromStdString(code));
    environment.insert("GLIMMORA_TEST_REPORT", report);
    environment.insert("XDG_CONFIG_HOME", report + "/configuration");
    // Inserted last, so a test's own variables replace those above.
    for (const auto& [name, value] : variables) environment.insert(name, value);
    joiner.setProcessEnvironment(environment);
    joiner.setProcessChannelMode(QProcess::ForwardedChannels);
    joiner.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    ASSERT_TRUE(joiner.waitForStarted(InstancePatienceMs));
}

void HostingInstance::ExpectTheSameGame(QProcess& joiner) {
    // QProcess::waitForFinished would block the event loop, which the host's side of the game
    // needs while the joiner is still running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return joiner.state() == QProcess::NotRunning; },
                                InstancePatienceMs));
    EXPECT_EQ(joiner.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(joiner.exitCode(), 0);
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_EQ(TheGame().Name(Player::Second), "Guest");
    const std::array<QImage, 5> ours = BoardPictures();
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        const QImage theirs(PictureFile(report, index));
        ASSERT_FALSE(theirs.isNull());
        // A loaded PNG may have another pixel format than the snapshot.
        EXPECT_EQ(theirs.convertToFormat(ours[index].format()), ours[index]);
    }
}

bool JoiningInstance::Join() {
    const QString at = qEnvironmentVariable("GLIMMORA_TEST_JOIN");
    if (at.isEmpty()) return false;
    // The last colon is the port's: "[::1]:5000" splits into "[::1]" and "5000", and the host then
    // loses its brackets.
    const qsizetype colon = at.lastIndexOf(':');
    QString host = at.left(colon);
    if (host.startsWith('[')) host = host.mid(1, host.size() - 2);
    MainWindow->SetNameBoxText(Player::First, "Guest");
    MainWindow->PlayOverNetwork(
        TNetworkGame::Join(MainWindow->Play(), *MainWindow, host.toStdString(),
                           static_cast<std::uint16_t>(at.mid(colon + 1).toUInt()),
                           qEnvironmentVariable("GLIMMORA_TEST_CODE").toStdString()));
    return true;
}

void JoiningInstance::LeavePictures() {
    const QString report = qEnvironmentVariable("GLIMMORA_TEST_REPORT");
    const std::array<QImage, 5> pictures = BoardPictures();
    for (int index = 0; index < 5; ++index)
        ASSERT_TRUE(pictures[index].save(PictureFile(report, index)));
}
