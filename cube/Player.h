// SPDX-License-Identifier: GPL-3.0-or-later
// The two players, and the one place where the cube's other ways of naming them turn into
// them and back: a cell's state, and the number the window's texts and menus give them.
#pragma once

#include <cstdint>
#include <optional>

enum class Player : std::uint8_t { First, Second };

// Both players, the first first.
inline constexpr Player Players[] = {Player::First, Player::Second};

constexpr Player Opponent(Player player) {
    return player == Player::First ? Player::Second : Player::First;
}

// 1 or 2, as "Player 1" and "the computer plays player 2" number them.
constexpr int Number(Player player) {
    return player == Player::First ? 1 : 2;
}

// The index of a player in a pair of per-player values.
constexpr int IndexOf(Player player) {
    return static_cast<int>(player);
}

// The state of a cell holding the player's piece: 1 for the first, -1 for the second.
constexpr int StateOf(Player player) {
    return player == Player::First ? 1 : -1;
}

// Whose piece a cell of this state holds: nobody's when it is empty, and nobody's for the
// other digits a loaded game may hold.
constexpr std::optional<Player> OwnerOf(int state) {
    if (state == 1) return Player::First;
    if (state == -1) return Player::Second;
    return std::nullopt;
}
