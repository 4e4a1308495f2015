// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: one message at a time, in the status font.
#pragma once

#include <string>

// Where a message's text begins on the status line.
struct TStatusPlace {
    int X;
    int Y;
};

// A message that names a player: "... is on the turn.", "... is the winner.".
inline constexpr TStatusPlace NamedMessage{70, 50};
// The draw, " Drawn ".
inline constexpr TStatusPlace DrawMessage{170, 50};

// Wipes the status line with its brush and writes the text with its top-left at the place;
// assistive technology reads the text.
void WriteStatus(const std::string& text, TStatusPlace at);
// A message that begins with the name of player 1 or 2, at NamedMessage; assistive
// technology reads the name as ReadableName gives it.
void WritePlayerStatus(int player, const std::string& rest);
