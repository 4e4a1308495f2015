// SPDX-License-Identifier: GPL-3.0-or-later
// An answer of a question to the player: a button's caption and what the button does.
#pragma once

#include <string>

// What a button of a question does; the desktop places the buttons by it.
enum class TAnswerRole { Accept, Destructive, Reject };

struct TAnswer {
    std::string Caption;
    TAnswerRole Role;
};
