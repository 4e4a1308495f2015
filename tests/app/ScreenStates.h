// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a screen as a table of visible and enabled states, the window's screens in
// those tables, and their check.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

struct ControlState {
    const char* Name;
    bool Visible;
    // Unset where the screens do not decide it.
    std::optional<bool> Enabled;
};

// The screen with some controls' states replaced.
std::vector<ControlState> With(std::vector<ControlState> screen,
                               std::initializer_list<ControlState> changes);

// Every control of the table is as it says in the real window.
void ExpectControls(const std::vector<ControlState>& screen);

// The title screen at start-up.
extern const std::vector<ControlState> TitleScreen;
// The game screen as Start leaves it.
extern const std::vector<ControlState> GameScreen;
// A finished game: Start and Options are back and the side panel is gone.
extern const std::vector<ControlState> AfterADraw;
// After a win the four layers take no presses either.
extern const std::vector<ControlState> AfterAWin;
// A game loaded on the title screen: the side panel is shown and the name boxes hidden.
extern const std::vector<ControlState> AfterALoad;

// What opening the settings changes, whatever screen it is opened from.
std::vector<ControlState> Opened(std::vector<ControlState> from);
// What leaving changes on the opened screen; the side panel and the layers stay as they are.
std::vector<ControlState> Left(std::vector<ControlState> from);
