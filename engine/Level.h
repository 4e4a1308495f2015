// SPDX-License-Identifier: GPL-3.0-or-later
// The levels of play and their names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The levels of play, weakest first.
enum class Level : std::uint8_t { Beginner, Good, Strong, Perfect };

inline constexpr std::array<Level, 4> Levels{Level::Beginner, Level::Good, Level::Strong,
                                             Level::Perfect};

// The level's name, as the command line writes it, and the level of a name.
std::string_view LevelName(Level level);
std::optional<Level> LevelNamed(std::string_view name);

} // namespace engine
