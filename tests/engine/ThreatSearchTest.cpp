// SPDX-License-Identifier: GPL-3.0-or-later
// The threat search: forced wins built by hand, and agreement with the proof check's own
// threat search on many positions of random games.
#include "engine/ThreatSearch.h"
#include "CheckThreats.h"
#include "RandomGames.h"
#include "engine/Position.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

CellMask Cells(std::initializer_list<int> cells) {
    CellMask mask = 0;
    for (int cell : cells) mask |= CellBit(cell);
    return mask;
}

struct Case {
    const char* Name;
    CellMask Attacker, Defender;
    // The attacker's winning first move; -1 when it has no win by threats.
    int Move;
};

// Cells are numbered 16 x layer + position; positions run along the rows of a layer.
const Case Cases[] = {
    {"a three wins at once", Cells({0, 1, 2}), Cells({16, 17}), 3},
    {"two lines of two crossing at an empty cell", Cells({1, 2, 4, 8}), Cells({20, 40}), 0},
    // 2 forces 3; then 34 makes three on the pillar 2, 18, 34, 50 and on the column 34, 38,
    // 42, 46 of layer 2.
    {"a forced reply, then two threes", Cells({0, 1, 18, 38, 42}), Cells({60, 13}), 2},
    {"two lines of two, one blocked by a cell of neither", Cells({1, 2, 4, 8, 12}),
     Cells({20, 40, 12}), -1},
    // 2 3, 21 63, 4 55, 8 12, 22 62, 61 41, 6 54, 5 7, and 10 makes threes at 14 and 15.
    {"nine forcing moves with the pillar 2 blocked", Cells({0, 1, 18, 38, 42, 50}),
     Cells({60, 13, 50}), 2},
    {"the defender's three comes first", Cells({1, 2, 4, 8}), Cells({21, 37, 53}), -1},
    {"the defender's three taken with two threes", Cells({1, 2, 4, 8}), Cells({16, 32, 48}), 0},
    {"two threes of the defender", Cells({1, 2, 4, 8}), Cells({21, 37, 53, 60, 61, 62}), -1},
    {"a three of each: the player to move wins", Cells({0, 1, 2}), Cells({16, 17, 18}), 3},
    {"one line of two is not a win", Cells({0, 1}), Cells({21, 42}), -1},
    {"the empty cube", 0, 0, -1},
};

// True when playing `move` keeps a win by threats for the attacker, as the check decides it.
bool KeepsAWin(CellMask attacker, CellMask defender, int move) {
    if (!((~(attacker | defender)) & CellBit(move))) return false;
    const CellMask against = check::Completions(defender, attacker);
    if (check::Completions(attacker, defender) & CellBit(move)) return true;
    if (against != 0 && against != CellBit(move)) return false;
    const CellMask after = attacker | CellBit(move);
    const CellMask threats = check::Completions(after, defender);
    if (threats == 0) return false;
    if (Several(threats)) return true;
    return check::ThreatWin(after, defender | threats).has_value();
}

} // namespace

// Each position built by hand gets its known answer, and a win's first move is one that
// keeps the win.
TEST(ThreatSearch, FindsTheKnownWinsAndClaimsNoOther) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        ThreatSearch search(1'000'000);
        const std::optional<int> move = search.WinningMove(c.Attacker, c.Defender);
        EXPECT_FALSE(search.Exhausted());
        if (c.Move < 0) {
            EXPECT_FALSE(move.has_value()) << "claims " << *move;
        } else {
            ASSERT_TRUE(move.has_value());
            EXPECT_EQ(*move, c.Move);
        }
        EXPECT_EQ(check::ThreatWin(c.Attacker, c.Defender).has_value(), c.Move >= 0);
    }
}

// On thousands of positions the search finds a win exactly when the check's search does, and
// its first move keeps the win.
TEST(ThreatSearch, AgreesWithTheChecksOwnSearch) {
    int wins = 0;
    for (const Position& position : RandomPositions(4000, 6, 30, 2024)) {
        ThreatSearch search(10'000'000);
        const std::optional<int> move = search.WinningMove(position.Mover(), position.Waiting());
        ASSERT_FALSE(search.Exhausted());
        const bool expected = check::ThreatWin(position.Mover(), position.Waiting()).has_value();
        ASSERT_EQ(move.has_value(), expected)
            << "player 1 " << position.Cells[0] << ", player 2 " << position.Cells[1];
        if (move) {
            ++wins;
            EXPECT_TRUE(KeepsAWin(position.Mover(), position.Waiting(), *move))
                << "move " << *move << ", player 1 " << position.Cells[0] << ", player 2 "
                << position.Cells[1];
        }
    }
    // Both answers occur often enough to mean something.
    EXPECT_GT(wins, 400);
    EXPECT_LT(wins, 3600);
}

// A search that runs out of budget says so and claims nothing.
TEST(ThreatSearch, GivesUpWithinItsBudget) {
    ThreatSearch search(3);
    EXPECT_FALSE(
        search.WinningMove(Cells({0, 1, 18, 38, 42, 50}), Cells({60, 13, 50})).has_value());
    EXPECT_TRUE(search.Exhausted());
    EXPECT_LE(search.Positions(), 4u);
}
