// SPDX-License-Identifier: GPL-3.0-or-later
// The players' names as the game writes them and as assistive technology reads them.
#pragma once

#include <string>

// The name of player 1 or 2, as typed.
const std::string& PlayerName(int player);

// The name as a reader hears it: a name that is blank reads as "player 1" or "player 2".
std::string ReadableName(int player);
