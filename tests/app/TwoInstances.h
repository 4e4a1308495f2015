// SPDX-License-Identifier: GPL-3.0-or-later
// Two instances of the window in a game over the network, each in a process of its own, on a
// loopback address: the test's window hosts as "Hostess", playing first, and the test program,
// started once more as the other instance, joins as "Guest". Each presses its own moves, and
// the joiner leaves the pictures of its board in a report folder for the host to compare.
#pragma once

#include "EnvironmentVariable.h"
#include "WindowFixture.h"

#include <QDir>
#include <QProcess>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

inline constexpr int InstancePatienceMs = 20000;

// The pictures a player sees of a game: the status line, then the four layers.
std::array<QImage, 5> BoardPictures();
// Where the joiner leaves them.
QString PictureFile(const QString& folder, int index);
// Presses each of the moves when it is the turn of the player this window plays.
void PressOnOwnTurns(const std::vector<int>& moves, Player own,
                     const std::function<void(int)>& press);
QString MoveList(const std::vector<int>& moves);

class HostingInstance : public WindowFixture {
protected:
    // Hosts on the address (127.0.0.1 or ::1); skips when the machine lacks it.
    void Host(const QString& address);
    // Starts this test program as the joining instance, running the test `test` with these
    // variables besides the address, the code and the report folder.
    void StartJoiner(QProcess& joiner, const QString& test,
                     const std::vector<std::pair<QString, QString>>& variables);
    // The joiner ended well, the host's game is over, and both boards and status lines are
    // alike.
    void ExpectTheSameGame(QProcess& joiner);

    EnvironmentVariable timeouts{"GLIMMORA_NETWORK_TIMEOUT_MS", "5000"};
    QString address;
    std::uint16_t port = 0;
    std::string code;
    const QString report = QDir::currentPath() + "/joiner";
};

// The joining instance: joins the host the variables name as "Guest", and once its game is
// over leaves the pictures of its board in the report folder. Nothing without the variables.
class JoiningInstance : public WindowFixture {
protected:
    // False, with the test skipped, when this is no joining instance.
    bool Join();
    void LeavePictures();
};
