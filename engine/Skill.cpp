// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Skill.h"

#include "engine/Book.h"

namespace engine {

namespace {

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
    return {Level::Perfect, BookThreatBudget, 20'000, 20'000, 2'500};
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
    return best;
}

} // namespace engine
