#include "ScreenStates.h"

#include "app/Unit1.h"

#include <gtest/gtest.h>
#include <string_view>

std::vector<ControlState> With(std::vector<ControlState> screen,
                               std::initializer_list<ControlState> changes) {
    for (const ControlState& change : changes)
        for (ControlState& control : screen)
            if (std::string_view(control.Name) == change.Name) control = change;
    return screen;
}

void ExpectControls(const std::vector<ControlState>& screen) {
    for (const ControlState& control : screen) {
        SCOPED_TRACE(control.Name);
        TControl* found = Form1->FindControl(control.Name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Visible(), control.Visible);
        if (control.Enabled) {
            EXPECT_EQ(found->Enabled(), *control.Enabled);
        }
    }
}
