// The controls of a screen as a table of visible and enabled states, and its check.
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
