// SPDX-License-Identifier: GPL-3.0-or-later
// A view that records what the controller asks of it, and searches whose cells a test hands
// over when it likes.
#pragma once

#include "app/GameView.h"
#include "app/MoveSearch.h"
#include "app/Screen.h"
#include "game/Game.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RecordingView : public GameView {
public:
    void ShowChanges(const Changes& changes) override;
    void ShowScreen(const ScreenState& screen) override;
    void PaintSidePanel() override;
    void PaintSettingsPanel() override { Calls.push_back("PaintSettingsPanel"); }
    void DrawSettingsSwatch(Player player) override;
    void ShowCommands(bool canUndo, bool canRedo) override;
    std::string NameBoxText(Player player) const override { return Boxes[IndexOf(player)]; }
    void SetNameBoxText(Player player, const std::string& text) override;
    void CountGame(const FinishedGame& game) override { Counted.push_back(game); }

    // The calls since the last Forget, by name.
    std::vector<std::string> Calls;
    // The changes shown, one for each call of ShowChanges.
    std::vector<Changes> Shown;
    std::array<std::string, 2> Boxes{"Player 1", "Player 2"};
    // The games counted for the scores, in order.
    std::vector<FinishedGame> Counted;
    // The game whose names the side panel is painted with.
    const Game* Watched = nullptr;
    bool UndoOn = false;
    bool RedoOn = false;

    void Forget() {
        Calls.clear();
        Shown.clear();
    }
};

// What the searches were asked for, and the means to answer.
struct SearchControl {
    struct Question {
        CellStates Cells;
        Player ToMove;
        int Level;
        std::uint64_t Seed;
        std::chrono::milliseconds Pause;
    };
    std::vector<Question> Asked;
    std::function<void(int)> Pending;
    int Cancels = 0;
    // How many times the controller told the searches to forget the game so far.
    int Forgets = 0;
    // What the searches met, for the controller to tell once.
    std::string Trouble;

    // The pending search's answer arrives.
    void Answer(int cell);
};

class HeldSearch : public MoveSearch {
public:
    explicit HeldSearch(std::shared_ptr<SearchControl> control) : control(std::move(control)) {}

    std::vector<std::string> Levels() const override { return {"weak", "strong"}; }
    void Start(const CellStates& cells, Player player, int level, std::uint64_t seed,
               std::chrono::milliseconds pause, std::function<void(int)> arrives) override;
    void Cancel() override;
    bool Busy() const override { return static_cast<bool>(control->Pending); }
    std::string TakeTrouble() override { return std::exchange(control->Trouble, {}); }
    void Forget() override { ++control->Forgets; }

private:
    std::shared_ptr<SearchControl> control;
};
