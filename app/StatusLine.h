// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: one message at a time, in the status font.
#pragma once

#include "game/Message.h"

class TImage;

// Wipes the status line with its brush and writes the message's text: a name followed by
// " is on the turn." or " is the winner." at (70, 50), or " Drawn " at (170, 50); the
// messages of a game over the network at (70, 50).
// Assistive technology reads the text without the blanks that place it, and a blank name as
// ReadableName gives it.
void WriteStatus(TImage& statusLine, const Message& message);
