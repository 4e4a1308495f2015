// SPDX-License-Identifier: GPL-3.0-or-later
// Game → Analyse and Game → Suggest a move: the engine's analysis beside the board, and its
// move marked on the board by the overlay.
#include "app/MainWindow.h"

namespace {

// The engine's move: a solid frame of its own colour, drawn over the traced lines.
constexpr TColor SuggestionColour = RGBColor(255, 140, 0);

} // namespace

void TMainWindow::UseReviews(std::unique_ptr<ReviewSearch> reviews) {
    play.UseReviews(std::move(reviews));
    GameSuggest->SetEnabled(true);
    GameAnalyse->SetEnabled(true);
}

void TMainWindow::SuggestClick(TObject*) {
    play.Suggest();
}

// The check mark holds the choice; the board's update after the handler shows the pane.
void TMainWindow::AnalyseClick(TObject*) {
    play.ShowAnalysis(GameAnalyse->Checked());
}

std::vector<TCellOutline> TMainWindow::Outlines() const {
    std::vector<TCellOutline> outlines = TracedLines();
    if (const std::optional<int> suggested = play.Suggestion())
        outlines.push_back({*suggested, SuggestionColour, false});
    return outlines;
}
