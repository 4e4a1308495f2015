// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Level.h"

namespace engine {

namespace {

// Turns a level into its lower-case name and back through one table, indexed by enum value, so its
// order must follow the enumerators of Level.
constexpr std::array<std::string_view, 4> Names{"beginner", "good", "strong", "perfect"};

} // namespace

std::string_view LevelName(Level level) {
    return Names[static_cast<int>(level)];
}

std::optional<Level> LevelNamed(std::string_view name) {
    for (Level level : Levels)
        if (LevelName(level) == name) return level;
    return std::nullopt;
}

} // namespace engine
