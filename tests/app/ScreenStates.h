// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a screen as a table of visible and enabled states, the window's screens in
// those tables, and their check.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

struct ShownControl {
    const char* Name;
    bool Visible;
    // Unset where the screens do not decide it.
    std::optional<bool> Enabled;
};

// The screen with some controls' states replaced.
std::vector<ShownControl> With(std::vector<ShownControl> screen,
                               std::initializer_list<ShownControl> changes);

// Every control of the table is as it says in the real window.
void ExpectControls(const std::vector<ShownControl>& screen);

// The title screen at start-up: no game is on the board to save.
extern const std::vector<ShownControl> TitleScreen;
// The game screen as Start leaves it.
extern const std::vector<ShownControl> GameScreen;
// A finished game: Start and Options are back and the side panel is gone.
extern const std::vector<ShownControl> AfterADraw;
// After a win the four layers take no presses either.
extern const std::vector<ShownControl> AfterAWin;

// What opening the settings changes, whatever screen it is opened from.
std::vector<ShownControl> Opened(std::vector<ShownControl> from);
// What leaving changes on the opened screen; the side panel and the layers stay as they are.
std::vector<ShownControl> Left(std::vector<ShownControl> from);
