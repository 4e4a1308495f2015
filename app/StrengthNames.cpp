// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StrengthNames.h"

#include "engine/Level.h"
#include "vcl/Translate.h"

#include <optional>

// Looks the key up among the engine's levels and translates the caption of the one found. A key
// the engine does not know comes back unchanged, as does a level without a case in the switch.
std::string StrengthCaption(const std::string& level) {
    const std::optional<engine::Level> known = engine::LevelNamed(level);
    if (!known) return level;
    switch (*known) {
    case engine::Level::Beginner:
        return Translate("TMainWindow", "Beginner");
    case engine::Level::Good:
        return Translate("TMainWindow", "Good");
    case engine::Level::Strong:
        return Translate("TMainWindow", "Strong");
    case engine::Level::Perfect:
        return Translate("TMainWindow", "Perfect");
    }
    return level;
}
