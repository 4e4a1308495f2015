// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Skill.h"

#include "engine/Book.h"

namespace engine {

namespace {

// Perfect's proof searches off the book, in positions: of its own win, of the opponent's after
// each move, and of the opponent's after all the moves it tries. Sized so that a move takes
// at most about 2 s on one core.
constexpr std::uint64_t PerfectProof = 100'000;
constexpr std::uint64_t PerfectDefence = 10'000;
constexpr std::uint64_t PerfectDefenceInAll = 150'000;

// Strong chooses among the more promising moves while the cube holds fewer pieces than this.
constexpr int OpeningPieces = 8;

} // namespace

Skill Skill::Of(Level level) {
    switch (level) {
    case Level::Beginner:
        return {level, 0, 0, 0, 0};
    case Level::Good:
        return {level, 400, 60, 0, 0};
    case Level::Strong:
        return {level, 100'000, 20'000, 15'000, 200};
    case Level::Perfect:
        break;
    }
    return {Level::Perfect, BookThreatBudget,   20'000, PerfectProof, PerfectDefence,
            true,           PerfectDefenceInAll};
}

bool Skill::PlaysTheBook(Player player) const {
    return Strength == Level::Perfect && player == Player::First;
}

int Skill::Floor(int best, int pieces) const {
    switch (Strength) {
    case Level::Beginner:
        return 0;
    case Level::Good:
        return best * 7 / 10;
    case Level::Strong:
        return pieces < OpeningPieces ? best * 85 / 100 : best;
    case Level::Perfect:
        break;
    }
    // Perfect chooses by its proofs among these.
    return best * 85 / 100;
}

} // namespace engine
