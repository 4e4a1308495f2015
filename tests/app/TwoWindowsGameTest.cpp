// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game over the network between two instances of the window, each in a process of
// its own, on a loopback address: this test's window hosts, and this test program, started
// once more as the other instance, joins; each presses its own moves. Both boards and status
// lines end the same, also when the joining process is killed mid-game and started again.
#include "TwoInstances.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// The host, who plays first, takes the first row of layer 0; the joiner three of layer 1.
const std::vector<int> HostMoves{0, 1, 2, 3};
const std::vector<int> JoinerMoves{16, 17, 18};

class TwoWindowsGame : public HostingInstance, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HostingInstance::SetUp();
        Host(GetParam());
    }

    // The joining instance presses these moves on its turns.
    void StartJoiner(QProcess& joiner, const std::vector<int>& moves) {
        HostingInstance::StartJoiner(joiner, "OtherInstance.PressesTheJoinersMoves",
                                     {{"GLIMMORA_TEST_MOVES", MoveList(moves)}});
    }
};

// The other instance: started by the two-window game, never on its own.
class OtherInstance : public JoiningInstance {};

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
        ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Cells()[JoinerMoves[0]] != 0; },
                                    InstancePatienceMs));
        first.kill();
        ASSERT_TRUE(first.waitForFinished(InstancePatienceMs));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, InstancePatienceMs));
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
    if (!Join()) GTEST_SKIP() << "the other instance of the two-window game";
    std::vector<int> moves;
    for (const QString& cell : qEnvironmentVariable("GLIMMORA_TEST_MOVES").split(','))
        moves.push_back(cell.toInt());
    PressOnOwnTurns(moves, Player::Second, [this](int cell) { PressCentre(cell); });
    ASSERT_TRUE(QTest::qWaitFor([] { return TheGame().Finished(); }, InstancePatienceMs));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(TheGame().Name(Player::First), "Hostess");
    LeavePictures();
}
