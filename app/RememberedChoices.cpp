// SPDX-License-Identifier: GPL-3.0-or-later
// The players' names and the computer help, kept between runs in the player's settings. Only
// names a player typed are kept; an empty one stands for the default name. The saved game
// holds neither.
#include "app/MainWindow.h"

namespace {

constexpr const char* NameKeys[] = {"Player1Name", "Player2Name"};
constexpr const char* HelpKey = "ComputerHelp";

// Writes a choice only when it changed: the file is not rewritten at every new game.
void Keep(TUserSettings& settings, const char* key, const std::string& value) {
    if (settings.ReadString(key, "") != value) settings.WriteString(key, value);
}

} // namespace

// The help comes back as the player switches it on: through its radio button.
void TMainWindow::RestoreChoices() {
    for (Player player : Players)
        if (const std::string name = Settings.ReadString(NameKeys[IndexOf(player)], "");
            !name.empty())
            SetNameBoxText(player, name);
    if (Settings.ReadString(HelpKey, "Off") == "On") HelpOn->Select();
}

void TMainWindow::RememberNames() {
    for (Player player : Players) Keep(Settings, NameKeys[IndexOf(player)], play.TypedName(player));
}

void TMainWindow::RememberHelp(bool on) {
    Keep(Settings, HelpKey, on ? "On" : "Off");
}
