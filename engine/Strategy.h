// SPDX-License-Identifier: GPL-3.0-or-later
// How long a proved win can take: the moves of the winner's strategy, against the longest
// defence.
#pragma once

#include "engine/ProofSearch.h"

#include <optional>

namespace engine {

// A winning strategy of one player's, the attacker's.
class Strategy {
public:
    virtual ~Strategy() = default;
    // The attacker's move in a position of its win, the attacker to move with no line to
    // complete at once; none when the strategy does not know it.
    virtual std::optional<int> Move(const Position& position) = 0;
    // The most moves the attacker needs from such a position, where that is known without
    // following the strategy further.
    virtual std::optional<int> Known(const Position&) { return std::nullopt; }
};

// The most moves `attacker` makes until it completes a line, counted from its next move,
// following the strategy from a position of its win (the attacker to move or not): an upper
// bound of the length of its win. None when the strategy cannot be followed to the end, or
// not within `most` of the attacker's positions.
std::optional<int> StrategyLength(Strategy& strategy, const Position& position, Player attacker,
                                  std::size_t most = 1'000'000);

// The same for the strategy of `search`, whose last question proved `position` won for
// `attacker`; where the table no longer knows the way, the position is proved again within
// `budget` positions.
std::optional<int> StrategyLength(ProofSearch& search, const Position& position, Player attacker,
                                  std::uint64_t budget);

} // namespace engine
