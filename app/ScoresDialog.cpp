// SPDX-License-Identifier: GPL-3.0-or-later
// Game -> Scores: the wins, losses and draws of each pair of people and of each person against
// each strength of the computer, the latest game first, with a reset; and the count of each
// game that ends.
#include "app/MainWindow.h"
#include "app/StrengthNames.h"
#include "vcl/Translate.h"

#include <string>
#include <vector>

namespace {

// Keeps the scores dialog in step with the score keeper. CountGame hands over a finished game, and
// a click opens the dialog, which is made at the first opening and then reused. Opening, resetting
// and counting a game while the dialog is visible all go through ShowScores, which rebuilds the
// rows and the text from the keeper instead of changing single rows. Names and level keys are
// turned into the player's words only here, on the way to the screen.
std::string ShownName(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos)
        return Translate("TMainWindow", "(no name)");
    return name;
}

// The cells follow the order of the column headings given in ScoresClick. The second part of the
// key is a level when the opponent is the computer, otherwise a name; 2 wins, 1 loss and 0 draws
// give "2 wins, 1 loss, 0 draws" in English.
std::vector<std::string> RowOf(const Score& score) {
    const std::string against = score.Key.AgainstComputer
                                    ? Substituted(Translate("TMainWindow", "the computer at %1"),
                                                  {StrengthCaption(score.Key.Second)})
                                    : ShownName(score.Key.Second);
    const std::string games =
        Substituted(Translate("TMainWindow", "%1, %2, %3"),
                    {TranslateNumber("TMainWindow", "%n win", "%n wins", score.Wins),
                     TranslateNumber("TMainWindow", "%n loss", "%n losses", score.Losses),
                     TranslateNumber("TMainWindow", "%n draw", "%n draws", score.Draws)});
    return {ShownName(score.Key.First), against, games};
}

} // namespace

void TMainWindow::CountGame(const FinishedGame& game) {
    Scores.Count(game);
    // The dialog is null until it is first opened, and ShowScores uses it without a test.
    if (ScoresDialog && ScoresDialog->Visible()) ShowScores();
}

void TMainWindow::ScoresClick(TObject*) {
    if (!ScoresDialog) {
        ScoresDialog = std::make_unique<TTableDialog>(
            *this, Translate("TMainWindow", "Scores"),
            std::vector<std::string>{Translate("TMainWindow", "Player"),
                                     Translate("TMainWindow", "Against"),
                                     Translate("TMainWindow", "Games")},
            Translate("TMainWindow", "&Reset"),
            Translate("TMainWindow", "Reset the scores? Every score is forgotten."));
        ScoresDialog->OnAction = [this] {
            Scores.Reset();
            ShowScores();
        };
    }
    // Filled again at each opening, since games may have been counted while the dialog was hidden.
    ShowScores();
    ScoresDialog->Show();
}

void TMainWindow::ShowScores() {
    const std::vector<Score>& entries = Scores.Table().Entries();
    std::vector<std::vector<std::string>> rows;
    // Walks from the back, where the latest game's entry stands: entries A, B, C become rows C, B,
    // A.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        rows.push_back(RowOf(*entry));
    ScoresDialog->SetRows(rows);
    std::string text =
        entries.empty() ? Translate("TMainWindow", "No game has been counted yet.")
                        : Translate("TMainWindow",
                                    "The games of each player against the one beside, counted for "
                                    "the player; the latest first.");
    const std::string path = Scores.Path();
    if (!path.empty())
        text += "\n\n" +
                Substituted(Translate("TMainWindow", "The scores are kept in \"%1\"."), {path});
    // Asked after Table, so that a trouble met while reading the file for these rows is told with
    // them.
    if (!Scores.Trouble().empty()) text += "\n\n" + Scores.Trouble();
    ScoresDialog->SetText(text);
}
