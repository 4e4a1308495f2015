// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayerNames.h"

#include "game/Globals.h"

// Looks names up in the globals at each call, where any number but 1 means player 2.
const std::string& PlayerName(int player) {
    return player == 1 ? Player1Name : Player2Name;
}

std::string ReadableName(int player) {
    const std::string& name = PlayerName(player);
    if (name.find_first_not_of(' ') == std::string::npos) return "player " + std::to_string(player);
    return name;
}
