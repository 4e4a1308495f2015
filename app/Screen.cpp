// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Screen.h"

namespace {

// What decides one state of a control: yes, no, or one of the panels' states: the side
// panel, the name boxes shown, the name boxes enabled, the layers enabled, and whether the
// settings have been left once.
enum class Rule : std::uint8_t { N, Y, Panel, Box, BoxOn, Layers, Left, Unleft };

struct Entry {
    Rule Visible;
    Rule Enabled;
};

using enum Rule;

// Each control's visible and enabled state on each screen, by Control and then by ScreenId.
// Save waits on the title screen and the settings opened from it: no game is on the board
// there before the first Start or Load, and saving nothing would wipe the saved game.
// clang-format off
constexpr std::array<std::array<Entry, ScreenCount>, ControlCount> Table{{
    //                   Title          Playing        Finished       SettingsOver-  -Finished
    /* SettingsPanel */ {{{N, N},       {N, N},        {N, N},        {Y, N},        {Y, N}}},
    /* TitleBanner   */ {{{Y, Y},       {N, N},        {N, N},        {Y, Y},        {N, N}}},
    /* Layer1        */ {{{N, Layers},  {Y, Layers},   {Y, Layers},   {N, Layers},   {Y, Layers}}},
    /* Layer2        */ {{{N, Layers},  {Y, Layers},   {Y, Layers},   {N, Layers},   {Y, Layers}}},
    /* Layer3        */ {{{N, Layers},  {Y, Layers},   {Y, Layers},   {N, Layers},   {Y, Layers}}},
    /* Layer4        */ {{{N, Layers},  {Y, Layers},   {Y, Layers},   {N, Layers},   {Y, Layers}}},
    /* StatusLine    */ {{{Left, Y},    {Y, Y},        {Y, Y},        {N, Y},        {N, Y}}},
    /* ReadyPicture  */ {{{Left, Y},    {Y, Y},        {Y, Y},        {N, Y},        {N, Y}}},
    /* SidePanel     */ {{{Panel, Y},   {Panel, Y},    {Panel, Y},    {Panel, Y},    {Panel, Y}}},
    /* Start         */ {{{Y, Y},       {Y, N},        {Y, Y},        {Y, N},        {Y, N}}},
    /* Quit          */ {{{Y, Y},       {Y, Y},        {Y, Y},        {Y, N},        {Y, N}}},
    /* NameBox1      */ {{{Box, BoxOn}, {Box, BoxOn},  {Box, BoxOn},  {Box, BoxOn},  {Box, BoxOn}}},
    /* NameBox2      */ {{{Box, BoxOn}, {Box, BoxOn},  {Box, BoxOn},  {Box, BoxOn},  {Box, BoxOn}}},
    /* Options       */ {{{Y, Y},       {Y, N},        {Y, Y},        {Y, N},        {Y, N}}},
    /* Exit          */ {{{N, N},       {N, N},        {N, N},        {Y, Y},        {Y, Y}}},
    /* Colour1Up     */ {{{N, N},       {N, N},        {N, N},        {Y, Y},        {Y, Y}}},
    /* Colour1Down   */ {{{N, N},       {N, N},        {N, N},        {Y, Y},        {Y, Y}}},
    /* Colour2Up     */ {{{N, N},       {N, N},        {N, N},        {Y, Y},        {Y, Y}}},
    /* Colour2Down   */ {{{N, N},       {N, N},        {N, N},        {Y, Y},        {Y, Y}}},
    /* Save          */ {{{Y, N},       {Y, Y},        {Y, Y},        {Y, N},        {Y, Y}}},
    /* Load          */ {{{Y, Y},       {Y, Y},        {Y, Y},        {Y, Y},        {Y, Y}}},
    /* HintButton    */ {{{Y, Y},       {Y, Y},        {Y, Y},        {Y, Y},        {Y, Y}}},
    /* HelpOff       */ {{{N, N},       {N, N},        {N, N},        {Y, Y},        {Y, Y}}},
    /* HelpOn        */ {{{N, Unleft},  {N, Unleft},   {N, Unleft},   {Y, Y},        {Y, Y}}},
}};
// clang-format on

bool Holds(Rule rule, const ScreenState& state) {
    switch (rule) {
    case N:
        return false;
    case Y:
        return true;
    case Panel:
        return state.SidePanel;
    case Box:
        return state.NameBoxesShown;
    case BoxOn:
        return state.NameBoxesEnabled;
    case Layers:
        return state.LayersEnabled;
    case Left:
        return state.SettingsLeft;
    case Unleft:
        return !state.SettingsLeft;
    }
    return false;
}

} // namespace

std::array<ControlState, ControlCount> ControlsOn(const ScreenState& state) {
    std::array<ControlState, ControlCount> controls{};
    for (int control = 0; control < ControlCount; ++control) {
        const Entry& entry = Table[control][static_cast<int>(state.Shown)];
        controls[control] = {Holds(entry.Visible, state), Holds(entry.Enabled, state)};
    }
    return controls;
}
