// SPDX-License-Identifier: GPL-3.0-or-later
// A player's name as assistive technology reads it.
#pragma once

#include "cube/Player.h"

#include <string>

// The name as typed, unless it is blank: then "player 1" or "player 2".
std::string ReadableName(Player player, const std::string& name);
