// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis beside the board, outside the described client area: who can force a win
// from the position shown and the best move there, and the game's moves with what each did
// to its mover's forced win. Choosing a move shows its position; Resume lets the computer,
// where it plays, play on from there.
#pragma once

#include "app/Controller.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/Pane.h"

#include <memory>
#include <string>

// The pane's width, beside the client area.
inline constexpr int AnalysisPaneWidth = 260;

class TAnalysisPanel {
public:
    // Its controls, in a hidden pane of the window; choosing a move and Resume go to the
    // controller.
    TAnalysisPanel(TForm& form, Controller& play);

    TPane* const Pane;
    const std::unique_ptr<TLabel> Position;
    const std::unique_ptr<TListBox> Moves;
    const std::unique_ptr<TButton> ResumeButton;

    // Shows what the controller's analysis holds for the game on the board.
    void Show();
    // The keyboard's focus is on one of the panel's controls.
    bool Focused() const;

private:
    // The pane's own words, in the language in use.
    void ShowWords();
    Controller& play;
};

// What the analysis says of the position shown, as the panel writes it; nothing without a
// game on the board.
std::string PositionText(const Controller& play);
// A move of the list: its number from 1, the move as the records write it, and its verdict
// where the last review judged it.
std::string MoveLine(int number, int cell, const Verdict* verdict);
