// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewAndSearch.h"

// The view logs most calls by name in the order they come, so a test can compare whole sequences;
// ShowCommands leaves no entry and only overwrites two flags. A search started through HeldSearch
// parks its callback in the shared SearchControl until Answer runs it or Cancel drops it.
void RecordingView::ShowChanges(const Changes& changes) {
    Calls.push_back("ShowChanges");
    Shown.push_back(changes);
}

void RecordingView::ShowScreen(const ScreenState&) {
    Calls.push_back("ShowScreen");
}

void RecordingView::PaintSidePanel() {
    Calls.push_back("PaintSidePanel");
    if (Watched) Calls.back() += " with " + Watched->Name(Player::First);
}

void RecordingView::DrawSettingsSwatch(Player player) {
    Calls.push_back("DrawSettingsSwatch " + std::to_string(Number(player)));
}

void RecordingView::ShowCommands(bool canUndo, bool canRedo) {
    UndoOn = canUndo;
    RedoOn = canRedo;
}

void RecordingView::SetNameBoxText(Player player, const std::string& text) {
    Calls.push_back("SetNameBoxText " + std::to_string(Number(player)));
    Boxes[IndexOf(player)] = text;
}

void SearchControl::Answer(int cell) {
    // As the worker does: no longer busy when the answer is handed over.
    const std::function<void(int)> arrives = std::move(Pending);
    // Emptied before the call, so a search that the callback starts keeps its own Pending.
    Pending = nullptr;
    arrives(cell);
}

void HeldSearch::Start(const CellStates& cells, Player player, int level, std::uint64_t seed,
                       std::chrono::milliseconds pause, std::function<void(int)> arrives) {
    control->Asked.push_back({cells, player, level, seed, pause});
    control->Pending = std::move(arrives);
}

void HeldSearch::Cancel() {
    // A cancel with nothing pending is not counted.
    if (control->Pending) ++control->Cancels;
    control->Pending = nullptr;
}
