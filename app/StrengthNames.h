// SPDX-License-Identifier: GPL-3.0-or-later
// The player's words for the computer's levels of strength.
#pragma once

#include <string>

// The caption of a level, by the key a mover names it with: the player's words for the
// engine's levels; a level of another mover shows its own key. The settings and the scores
// keep the key, whatever the language.
std::string StrengthCaption(const std::string& level);
