// SPDX-License-Identifier: GPL-3.0-or-later
// A question to the player in the desktop's standard message box, answered with one of a few
// buttons before the program goes on.
#pragma once

#include "vcl/Answer.h"

#include <cstddef>
#include <string>
#include <vector>

class TForm;

// Asks the question in the desktop's standard message box over the window, modal to it, and
// returns the index of the answer chosen once the player has chosen. The answer `safe` is the
// default button, which Enter chooses; Escape and the box's close button choose `cancel`.
std::size_t Ask(TForm& owner, const std::string& question, const std::vector<TAnswer>& answers,
                std::size_t safe, std::size_t cancel);
