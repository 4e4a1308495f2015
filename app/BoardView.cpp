// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the keyboard and assistive technology see it: when it takes keys, the lines
// it traces through a cell, and what each cell reads.
#include "app/Colours.h"
#include "app/MainWindow.h"
#include "app/PlayerNames.h"
#include "cube/Lines.h"
#include "vcl/Translate.h"

namespace {

// A traced cell that is empty, or any while no game goes on; one of the player to move; one
// of the other player, dashed as well.
constexpr TColor LineColour = WindowBlue;
constexpr TColor MoverColour = RGBColor(0, 160, 0);
constexpr TColor OtherColour = RGBColor(210, 0, 0);

} // namespace

// The board shows with the layers and takes keys while a person could press them.
void TMainWindow::OverlayUpdate(TObject*) {
    Overlay->SetVisible(LayersShown(play.CurrentScreen().Shown));
    Overlay->SetEnabled(play.BoardTakesKeys());
    Overlay->SetOutlines(Outlines());
    Overlay->SetMark(MarkedCell());
    Analysis->Show();
}

std::vector<TCellOutline> TMainWindow::TracedLines() const {
    const int hot = Overlay->HotCell();
    if (!ViewLines->Checked() || hot < 0 || !LayersShown(play.CurrentScreen().Shown)) return {};
    const bool gameOn = play.BoardTakesKeys();
    const Game& game = play.CurrentGame();
    const int mover = StateOf(game.ToMove());
    std::vector<TCellOutline> outlines;
    std::uint64_t cells = CellsOnLinesThrough(hot);
    for (int cell = 0; cells != 0; ++cell, cells >>= 1) {
        if ((cells & 1) == 0) continue;
        const int state = game.Cells()[cell];
        if (!gameOn || state == 0)
            outlines.push_back({cell, LineColour, false});
        else if (state == mover)
            outlines.push_back({cell, MoverColour, false});
        else
            outlines.push_back({cell, OtherColour, true});
    }
    return outlines;
}

// A cell reads its owner's name, "hint" where it shows a hint mark, or "empty". A loaded
// game's other digits make a cell that looks empty but takes no move: it reads "taken". The
// cell of the last move, while marked, says so after that.
void TMainWindow::OverlayReadCell(TObject*, int Cell, TCellReading& Reading) {
    const Game& game = play.CurrentGame();
    const int state = game.Cells()[Cell];
    Reading.ReadOnly = state != 0;
    if (const std::optional<Player> owner = OwnerOf(state))
        Reading.Text = ReadableName(*owner, game.Name(*owner));
    else if (state != 0)
        Reading.Text = Translate("TMainWindow", "taken");
    else
        Reading.Text = game.Look(Cell).Beneath() == CellPicture::Hint
                           ? Translate("TMainWindow", "hint")
                           : Translate("TMainWindow", "empty");
    if (Cell == MarkedCell())
        Reading.Text = Substituted(Translate("TMainWindow", "%1, last move"), {Reading.Text});
    if (play.Suggestion() == Cell)
        Reading.Text = Substituted(Translate("TMainWindow", "%1, suggested"), {Reading.Text});
}
