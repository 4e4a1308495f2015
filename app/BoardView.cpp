// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the keyboard and assistive technology see it: when it takes keys, the lines
// it traces through a cell, and what each cell reads.
#include "app/Colours.h"
#include "app/Unit1.h"
#include "cube/Lines.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/PlayerNames.h"
#include "game/THra.h"

namespace {

// A traced cell that is empty, or any while no game goes on; one of the player to move; one
// of the other player, dashed as well.
constexpr TColor LineColour = WindowBlue;
constexpr TColor MoverColour = RGBColor(0, 160, 0);
constexpr TColor OtherColour = RGBColor(210, 0, 0);

// How the choice of the lines is stored.
constexpr const char* LinesKey = "LinesThroughACell";

} // namespace

bool TForm1::BoardPlayable() const {
    return Board && PersonCouldPress() && !Edit1->Visible();
}

// The board shows with the layers and takes keys while a person could press them.
void TForm1::OverlayUpdate(TObject*) {
    Overlay->SetVisible(Image1->Visible());
    Overlay->SetEnabled(BoardPlayable());
    Overlay->SetOutlines(TracedLines());
}

void TForm1::RestoreView() {
    ViewLines->SetChecked(Settings.ReadString(LinesKey, "Off") == "On");
}

// The check mark holds the choice; the board's update after the handler draws it.
void TForm1::ViewLinesClick(TObject*) {
    Settings.WriteString(LinesKey, ViewLines->Checked() ? "On" : "Off");
}

std::vector<TCellOutline> TForm1::TracedLines() const {
    const int hot = Overlay->HotCell();
    if (!ViewLines->Checked() || hot < 0 || !Overlay->Visible() || !Board) return {};
    const bool gameOn = BoardPlayable();
    // Turn names the player who moved last.
    const int mover = GameState.Turn == 1 ? -1 : 1;
    std::vector<TCellOutline> outlines;
    std::uint64_t cells = CellsOnLinesThrough(hot);
    for (int cell = 0; cells != 0; ++cell, cells >>= 1) {
        if ((cells & 1) == 0) continue;
        const int state = Board->Cell(cell).State;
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
// game's other digits make a cell that looks empty but takes no move: it reads "taken".
void TForm1::OverlayReadCell(TObject*, int Cell, TCellReading& Reading) {
    // Without the board (start-up failed before it) every cell reads empty.
    const TPolicko* cell = Board ? &Board->Cell(Cell) : nullptr;
    const int state = cell ? cell->State : 0;
    Reading.ReadOnly = state != 0;
    if (state == 1 || state == -1)
        Reading.Text = ReadableName(state == 1 ? 1 : 2);
    else if (state != 0)
        Reading.Text = "taken";
    else
        Reading.Text = cell && cell->HintMarked ? "hint" : "empty";
}
