// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's analysis of the game: the review of the position shown, and of every move
// while the analysis is shown; the suggested move; browsing the game's moves.
#include "app/Controller.h"

#include <algorithm>

void Controller::UseReviews(std::unique_ptr<ReviewSearch> searches) {
    reviews = std::move(searches);
    AfterCommand();
}

// Closing the analysis ends the browsing with it: the computer plays on.
void Controller::ShowAnalysis(bool on) {
    analysisShown = on;
    if (!on) browsing = false;
    AfterCommand();
}

void Controller::Suggest() {
    if (!reviews || !PersonCouldPress() || ComputerIsDue()) return;
    suggesting = true;
    AfterCommand();
}

std::optional<int> Controller::Suggestion() const {
    if (!(suggesting || analysisShown) || !ReviewIsCurrent() || review->Best < 0)
        return std::nullopt;
    return review->Best;
}

void Controller::Browse(int count) {
    const int played = static_cast<int>(history.Moves().size());
    const int line = static_cast<int>(history.Line().size());
    // Over the network the moves are both boards': they are taken back only by agreement.
    if (remote || !OnGameScreen(screen.Shown) || count < 0 || count > line || count == played)
        return;
    browsing = true;
    suggesting = false;
    if (count < played)
        BackTo(count);
    else
        ForwardBy(count - played);
    AfterCommand();
}

void Controller::Resume() {
    browsing = false;
    AfterCommand();
}

// The analysis follows the game on the game screen while it is shown or a move is suggested;
// a review of the whole game covers the position's too.
void Controller::ReviewIfDue() {
    if (!reviews) return;
    const bool whole = analysisShown;
    if (!(whole || suggesting) || !OnGameScreen(screen.Shown)) {
        reviews->Cancel();
        return;
    }
    const unsigned version = history.Version();
    if (ReviewIsCurrent() && (!whole || review->Moves.size() == reviewedLine.size())) return;
    if (reviews->Busy() && reviewingFor == version && (reviewingWhole || !whole)) return;
    reviewingFor = version;
    reviewingWhole = whole;
    std::vector<int> line = history.Line();
    reviews->Start(
        history.StartCells(), history.PlayerToMove(0), line,
        static_cast<int>(history.Moves().size()), whole,
        [this, version, line](const Review& arrived) { ReviewArrives(version, line, arrived); });
}

void Controller::ReviewArrives(unsigned version, std::vector<int> line, const Review& arrived) {
    if (version != history.Version()) return;
    review = arrived;
    reviewedVersion = version;
    reviewedLine = std::move(line);
}
