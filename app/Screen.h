// SPDX-License-Identifier: GPL-3.0-or-later
// The window's screens, the panels that come and go on them, and the one table of every
// control's shown and enabled state on each.
#pragma once

#include <array>
#include <cstdint>

// The screens as the window's flows give them.
enum class ScreenId : std::uint8_t {
    // At start-up: the title banner and the name boxes; Start and Load leave it for good.
    Title,
    // A game going on.
    Playing,
    // A game that ended, also a loaded position that was over.
    Finished,
    // The settings, opened from the title screen or from a finished game.
    SettingsOverTitle,
    SettingsOverFinished,
};

inline constexpr int ScreenCount = 5;

// The window's controls, in the order of its description.
enum class Control : std::uint8_t {
    SettingsPanel,
    TitleBanner,
    Layer1,
    Layer2,
    Layer3,
    Layer4,
    StatusLine,
    ReadyPicture,
    SidePanel,
    Start,
    Quit,
    NameBox1,
    NameBox2,
    Options,
    Exit,
    Colour1Up,
    Colour1Down,
    Colour2Up,
    Colour2Down,
    Save,
    Load,
    HintButton,
    HelpOff,
    HelpOn,
};

inline constexpr int ControlCount = 24;

// The screen with what is shown on it apart from the screen itself.
struct ScreenState {
    ScreenId Shown = ScreenId::Title;
    // The settings have been left once: the title screen then shows the status line and the
    // ready picture, and the help's "is on" is disabled with the other settings controls.
    bool SettingsLeft = false;
    // The side panel with the names and swatches: a new game and Load show it, the end of a
    // game and the settings hide it.
    bool SidePanel = false;
    // The name boxes: leaving the settings shows and enables them, a new game, Load and the
    // settings hide and disable them.
    bool NameBoxesShown = true;
    bool NameBoxesEnabled = true;
    // The layers take presses: from a new game until a winning line is highlighted.
    bool LayersEnabled = false;

    friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

struct ControlState {
    bool Visible;
    bool Enabled;

    friend bool operator==(ControlState, ControlState) = default;
};

// Every control's state on the screen, by Control.
std::array<ControlState, ControlCount> ControlsOn(const ScreenState& state);

// The four layers are shown: in a game, after it, and in the settings over a finished game.
constexpr bool LayersShown(ScreenId screen) {
    return screen == ScreenId::Playing || screen == ScreenId::Finished ||
           screen == ScreenId::SettingsOverFinished;
}

// The game screen, with or without a game going on, and no settings over it.
constexpr bool OnGameScreen(ScreenId screen) {
    return screen == ScreenId::Playing || screen == ScreenId::Finished;
}

constexpr bool InSettings(ScreenId screen) {
    return screen == ScreenId::SettingsOverTitle || screen == ScreenId::SettingsOverFinished;
}
