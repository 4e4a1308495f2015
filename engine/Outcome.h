// SPDX-License-Identifier: GPL-3.0-or-later
// What a search proved of a position for one player.
#pragma once

#include <cstdint>

namespace engine {

// Win: the player wins against every defence; Loss: it cannot (the other player wins or
// draws); Unknown: the search stopped before it knew.
enum class Outcome : std::uint8_t { Unknown, Win, Loss };

} // namespace engine
