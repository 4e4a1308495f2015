// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenStates.h"

#include "app/MainWindow.h"

#include <gtest/gtest.h>
#include <string_view>

// Describes the window's screens as tables of expected control states and compares such a table
// with the live window. Only the title screen is written out in full; the other tables are built
// by replacing rows in a copy of an earlier one, so a changed row carries into the tables derived
// from it. The constants are initialised in the order they are defined, so each must stay below
// the table it starts from. The settings screen is a pair of functions instead, because it can be
// opened from more than one screen.
std::vector<ShownControl> With(std::vector<ShownControl> screen,
                               std::initializer_list<ShownControl> changes) {
    // A change replaces the whole row, so it must restate the state that stays the same, and an
    // unset Enabled clears the earlier value. Names are compared as text, not as pointers. A name
    // the screen lacks adds no row.
    for (const ShownControl& change : changes)
        for (ShownControl& control : screen)
            if (std::string_view(control.Name) == change.Name) control = change;
    return screen;
}

// A wrong state is reported and the loop goes on, but a control that is not found ends the check,
// leaving the later rows unchecked. The assertion returns from this function only, so the calling
// test continues.
void ExpectControls(const std::vector<ShownControl>& screen) {
    for (const ShownControl& control : screen) {
        SCOPED_TRACE(control.Name);
        TControl* found = MainWindow->FindControl(control.Name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Visible(), control.Visible);
        // This asks whether a value is held, not whether it is true: a row holding false is still
        // compared, and only an unset one is skipped.
        if (control.Enabled) {
            EXPECT_EQ(found->Enabled(), *control.Enabled);
        }
    }
}

// Hidden controls have an enabled state too, and it is checked: RadioButton2 is hidden yet enabled
// here, while RadioButton1 is neither.
const std::vector<ShownControl> TitleScreen = {
    {"Image1", false, false},  {"Image2", false, false},       {"Image3", false, false},
    {"Image4", false, false},  {"Image5", false, true},        {"Image6", false, false},
    {"Image7", true, true},    {"Image8", false, true},        {"Image9", false, true},
    {"Start", true, true},     {"Quit", true, true},           {"Options", true, true},
    {"Save", true, false},     {"Load", true, true},           {"Button5", true, true},
    {"Edit1", true, true},     {"Edit2", true, true},          {"Exit", false, false},
    {"Button1", false, false}, {"Button2", false, false},      {"Button3", false, false},
    {"Button4", false, false}, {"RadioButton1", false, false}, {"RadioButton2", false, true},
};

const std::vector<ShownControl> GameScreen = With(TitleScreen, {{"Image1", true, true},
                                                                {"Image2", true, true},
                                                                {"Image3", true, true},
                                                                {"Image4", true, true},
                                                                {"Image5", true, true},
                                                                {"Image7", false, false},
                                                                {"Image8", true, true},
                                                                {"Image9", true, true},
                                                                {"Start", true, false},
                                                                {"Options", true, false},
                                                                {"Save", true, true},
                                                                {"Edit1", false, false},
                                                                {"Edit2", false, false}});

// Save stays enabled and the name boxes stay hidden, both carried over from the game screen.
const std::vector<ShownControl> AfterADraw =
    With(GameScreen, {{"Image9", false, true}, {"Start", true, true}, {"Options", true, true}});

const std::vector<ShownControl> AfterAWin = With(AfterADraw, {{"Image1", true, false},
                                                              {"Image2", true, false},
                                                              {"Image3", true, false},
                                                              {"Image4", true, false}});

// The rows are fixed values, not toggles: Image5 ends hidden whether it was hidden, as on the
// title screen, or visible, as after a win. Unlisted rows such as Image7 and Save pass through.
std::vector<ShownControl> Opened(std::vector<ShownControl> from) {
    return With(std::move(from), {{"Image5", false, true},
                                  {"Image6", true, {}},
                                  {"Image8", false, true},
                                  {"Image9", false, true},
                                  {"Start", true, false},
                                  {"Quit", true, false},
                                  {"Options", true, false},
                                  {"Edit1", false, false},
                                  {"Edit2", false, false},
                                  {"Exit", true, true},
                                  {"Button1", true, true},
                                  {"Button2", true, true},
                                  {"Button3", true, true},
                                  {"Button4", true, true},
                                  {"RadioButton1", true, true},
                                  {"RadioButton2", true, true}});
}

// Expects a screen that Opened returned, and does not undo it: from the title screen, Image5 and
// Image8 start hidden but end visible. Image9 is not listed, so it keeps the hidden state Opened
// gave it.
std::vector<ShownControl> Left(std::vector<ShownControl> from) {
    return With(std::move(from), {{"Image5", true, true},
                                  {"Image6", false, {}},
                                  {"Image8", true, true},
                                  {"Start", true, true},
                                  {"Quit", true, true},
                                  {"Options", true, true},
                                  {"Edit1", true, true},
                                  {"Edit2", true, true},
                                  {"Exit", false, false},
                                  {"Button1", false, false},
                                  {"Button2", false, false},
                                  {"Button3", false, false},
                                  {"Button4", false, false},
                                  {"RadioButton1", false, false},
                                  {"RadioButton2", false, false}});
}
