// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerNames.h"

#include "vcl/Translate.h"

std::string ReadableName(Player player, const std::string& name) {
    // The search gives npos for "" as well as for "   "; a tab counts as a name.
    if (name.find_first_not_of(' ') == std::string::npos)
        return Substituted(Translate("TMainWindow", "player %1"), {std::to_string(Number(player))});
    return name;
}
