// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AnalysisPanel.h"

#include "storage/MoveNotation.h"
#include "vcl/Translate.h"

#include <algorithm>

namespace {

// Unknown leaves the switch and shares the final return, so every verdict gets some text.
std::string VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::KeptTheWin:
        return Translate("TMainWindow", "kept the win");
    case Verdict::LetTheWinGo:
        return Translate("TMainWindow", "let the win go");
    case Verdict::FoundTheWin:
        return Translate("TMainWindow", "found the win");
    case Verdict::NoWin:
        return Translate("TMainWindow", "no win before or after");
    case Verdict::Unknown:
        break;
    }
    return Translate("TMainWindow", "unknown");
}

} // namespace

std::string PositionText(const Controller& play) {
    if (!LayersShown(play.CurrentScreen().Shown)) return {};
    if (play.CurrentGame().Finished()) return Translate("TMainWindow", "The game is over.");
    // Past this check a review is present, since ReviewIsCurrent is false without one; the
    // dereference below relies on that. An outdated review is not shown: the text is empty unless
    // a search is running.
    if (!play.ReviewIsCurrent())
        return play.Reviewing() ? Translate("TMainWindow", "Analysing…") : std::string();
    const Review& review = *play.LastReview();
    // A winner with a WinMoves of 0 also reads as no forced win found.
    std::string text =
        review.Winner && review.WinMoves > 0
            ? Substituted(Translate("TMainWindow", "Player %1 wins in at most %2"),
                          {std::to_string(Number(*review.Winner)), std::to_string(review.WinMoves)})
            : Translate("TMainWindow", "no forced win found within the budget");
    // Cell 0 is a real move, so only a negative Best leaves the line out.
    if (review.Best >= 0)
        text +=
            "\n" + Substituted(Translate("TMainWindow", "Best move: %1"), {MoveText(review.Best)});
    return text;
}

// A null verdict gives the bare move, while Verdict::Unknown is written out as "unknown".
std::string MoveLine(int number, int cell, const Verdict* verdict) {
    const std::string move = std::to_string(number) + ". " + MoveText(cell);
    return verdict ? move + ": " + VerdictText(*verdict) : move;
}

TAnalysisPanel::TAnalysisPanel(TForm& form, Controller& play)
    : Pane(form.AddPane("AnalysisPane", AnalysisPaneWidth)),
      Position(std::make_unique<TLabel>("AnalysisPosition", Pane->Widget())),
      Moves(std::make_unique<TListBox>("AnalysisMoves", Pane->Widget())),
      ResumeButton(std::make_unique<TButton>("AnalysisResume", Pane->Widget(), "")), play(play) {
    Position->SetBounds(12, 12, AnalysisPaneWidth - 24, 64);
    // With a client height of 600 the list runs from 84 to 544 and the button from 556 to 588,
    // leaving 12 between them and 12 below.
    Moves->SetBounds(12, 84, AnalysisPaneWidth - 24, form.ClientHeight() - 84 - 56);
    ShowWords();
    // Rows count from 0 and Browse takes a number of moves, so the first row shows the position
    // after one move.
    Moves->OnClick = [this](TObject*) { this->play.Browse(Moves->ItemIndex() + 1); };
    ResumeButton->SetBounds(12, form.ClientHeight() - 44, 110, 32);
    ResumeButton->OnClick = [this](TObject*) { this->play.Resume(); };
}

void TAnalysisPanel::ShowWords() {
    ResumeButton->SetCaption(Translate("TMainWindow", "Resume"));
    Moves->SetAccessibleName(Translate("TMainWindow", "The game's moves"));
}

// The words are set again at each call, so a change of language reaches the pane with the next
// update.
void TAnalysisPanel::Show() {
    ShowWords();
    Pane->SetVisible(play.AnalysisShown());
    if (!play.AnalysisShown()) return;
    Position->SetCaption(PositionText(play));
    const std::vector<int> line = play.History().Line();
    const std::vector<int>& judged = play.ReviewedLine();
    const std::vector<Verdict> verdicts =
        play.LastReview() ? play.LastReview()->Moves : std::vector<Verdict>{};
    std::vector<std::string> items;
    // A verdict holds where the moves up to its own are those it judged.
    bool same = true;
    for (std::size_t k = 0; k < line.size(); ++k) {
        // Once a move differs, same stays false for the rest. With 5, 9, 12 judged and 5, 9, 7, 12
        // in the line, only the first two rows keep verdicts.
        same = same && k < judged.size() && judged[k] == line[k];
        const bool known = same && k < verdicts.size();
        items.push_back(MoveLine(static_cast<int>(k) + 1, line[k], known ? &verdicts[k] : nullptr));
    }
    Moves->SetItems(items);
    // The line can be longer than the moves now made: with three of five made, row 2 is selected,
    // and with none the index is -1.
    Moves->SetItemIndex(static_cast<int>(play.History().Moves().size()) - 1);
    ResumeButton->SetEnabled(play.Browsing() && play.ComputerPlayer());
}

bool TAnalysisPanel::Focused() const {
    return Pane->FocusWithin();
}
