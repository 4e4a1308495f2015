// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard: the cell cursor on the cube and the move at it.
#include "app/MainWindow.h"
#include "cube/Cells.h"

#include <algorithm>
#include <optional>

namespace {

// The keys 1 to 4 name a layer.
bool NamesALayer(TKey key) {
    return key >= '1' && key < '1' + LayerCount;
}

// The cell a key moves the cursor to: within a layer (stopping at its edges), to the layer
// after or before, or to the layer a digit names; nothing for another key.
std::optional<int> CursorTarget(int cell, TKey key) {
    const int layer = LayerOf(cell);
    const int position = PositionOf(cell);
    const auto step = [&](int rows, int columns) {
        const int row = std::clamp(RowOf(position) + rows, 0, SideLength - 1);
        const int column = std::clamp(ColumnOf(position) + columns, 0, SideLength - 1);
        return CellIndex(layer, PositionAt(row, column));
    };
    const auto onLayer = [&](int to) {
        return CellIndex(std::clamp(to, 0, LayerCount - 1), position);
    };
    switch (key) {
    case VK_LEFT:
        return step(0, -1);
    case VK_RIGHT:
        return step(0, 1);
    case VK_UP:
        return step(-1, 0);
    case VK_DOWN:
        return step(1, 0);
    case VK_NEXT:
        return onLayer(layer + 1);
    case VK_PRIOR:
        return onLayer(layer - 1);
    default:
        if (NamesALayer(key)) return onLayer(key - '1');
        return std::nullopt;
    }
}

// The keys that bring the focus to the board from elsewhere in a game.
bool TakesTheFocus(TKey key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || NamesALayer(key);
}

} // namespace

// Keys act on the board while it has the focus; in a game the arrows and 1 to 4 bring the
// focus to it. The first key shows the cursor where it was; digits go to their layer at
// once. Space and Enter make the move at the cursor through the layer's own press handler,
// as a press at the cell's centre; Enter keeps its meaning while the cursor is hidden.
void TMainWindow::FormKeyDown(TObject*, TKey& Key, TShiftState Shift) {
    if (Shift.Ctrl || Shift.Alt || !play.BoardTakesKeys()) return;
    if (!Overlay->Focused()) {
        // The analysis's list keeps its keys.
        if (!TakesTheFocus(Key) || Analysis->Focused()) return;
        Overlay->SetFocus();
    }
    const int cursor = Overlay->Cursor();
    if (const std::optional<int> target = CursorTarget(cursor, Key)) {
        Overlay->ShowCursor(Overlay->CursorShown() || NamesALayer(Key) ? *target : cursor);
        Key = 0;
        return;
    }
    if (Key != VK_SPACE && Key != VK_RETURN) return;
    if (!Overlay->CursorShown()) {
        // Space shows the cursor; Enter goes on to the default button.
        if (Key == VK_SPACE) {
            Overlay->ShowCursor(cursor);
            Key = 0;
        }
        return;
    }
    Key = 0;
    TImage* layer = Layers()[LayerOf(cursor)];
    const LayerPoint centre = CellCentre(PositionOf(cursor));
    if (layer->OnMouseDown) layer->OnMouseDown(layer, TMouseButton::mbLeft, {}, centre.X, centre.Y);
}
