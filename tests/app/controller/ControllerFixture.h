// SPDX-License-Identifier: GPL-3.0-or-later
// A controller without a window for a test: a view that records what it is asked, and
// searches whose cells the test hands over.
#pragma once

#include "ViewAndSearch.h"
#include "app/Controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>

class ControllerFixture : public ::testing::Test {
protected:
    RecordingView view;
    Controller play{view, 7};
    std::shared_ptr<SearchControl> search = std::make_shared<SearchControl>();

    // Seats the computer (or nobody) with the searches, whose levels are "weak" and "strong",
    // at the strong one, after a pause of 3 ms.
    void PlayTheComputer(std::optional<Player> computer) {
        play.UseSearch(std::make_unique<HeldSearch>(search), computer, 1);
        play.ComputerPause = std::chrono::milliseconds(3);
    }

    void Press(std::initializer_list<int> cells) {
        for (int cell : cells) play.Press(cell);
    }

    const ScreenState& Screen() const { return play.CurrentScreen(); }
    const Game& TheGame() const { return play.CurrentGame(); }
};
