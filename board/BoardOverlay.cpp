// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardOverlay.h"

#include "board/internal/BoardAccessible.h"
#include "board/internal/BoardWidget.h"
#include "vcl/Application.h"

#include <QString>
#include <stdexcept>

namespace {

// The board's widget, with the pictures' parent; assistive technology finds it as a board
// from the start.
BoardWidget* NewWidget(TBoardOverlay& owner, const std::vector<TImage*>& pictures) {
    // This check has to come before the parent is looked up, because front() on an empty vector is
    // undefined.
    if (pictures.empty()) throw std::logic_error("a board needs its pictures");
    MakeBoardsAccessible();
    return new BoardWidget(owner, pictures.front()->Widget()->parentWidget());
}

} // namespace

// The base is built first, so NewWidget still reads the full parameter before it is moved into the
// member of the same name. The widget gets the owner while the owner's members do not exist yet,
// so Place, which asks for the pictures, has to wait for the constructor's body.
TBoardOverlay::TBoardOverlay(std::string name, std::vector<TImage*> pictures, int side,
                             int cellPixels, TBoardTexts texts)
    : TOverlay(std::move(name), NewWidget(*this, pictures)), pictures(std::move(pictures)),
      side(side), cellPixels(cellPixels), texts(std::move(texts)) {
    auto* widget = static_cast<BoardWidget*>(Widget());
    widget->Place();
    widget->hide();
    widget->setEnabled(false);
}

// The widget goes with its owner: it reads the owner's state until it is gone.
TBoardOverlay::~TBoardOverlay() {
    delete Widget();
}

int TBoardOverlay::CellCount() const {
    return static_cast<int>(pictures.size()) * side * side;
}

// The cell is remembered even when the board is hidden or disabled; only the showing depends on
// those. The number is not checked against CellCount.
void TBoardOverlay::ShowCursor(int cell) {
    cursor = cell;
    cursorShown = Visible() && Enabled();
    pointerLast = false;
    Changed();
}

// The cursor keeps its cell, so reaching the board with Tab shows it again where it was.
void TBoardOverlay::HideCursor() {
    if (!cursorShown) return;
    cursorShown = false;
    Changed();
}

// With the cursor shown on 5 and the pointer on 9, the answer is 5 after a key and 9 after a
// pointer move; once the pointer leaves the pictures, pointed is -1 and it is 5 again.
int TBoardOverlay::HotCell() const {
    if (cursorShown && (!pointerLast || pointed < 0)) return cursor;
    return pointed;
}

void TBoardOverlay::SetOutlines(std::vector<TCellOutline> newOutlines) {
    if (newOutlines == outlines) return;
    outlines = std::move(newOutlines);
    Widget()->update();
}

// Only the two cells are painted again, with what lies below them.
void TBoardOverlay::SetMark(int cell) {
    if (cell == mark) return;
    auto* widget = static_cast<BoardWidget*>(Widget());
    // The old mark's cell must be marked for repainting before mark is overwritten, or the old
    // square would stay on screen.
    if (mark >= 0) widget->update(widget->CellRect(mark));
    mark = cell;
    if (mark >= 0) widget->update(widget->CellRect(mark));
}

bool TBoardOverlay::Focused() const {
    return Widget()->hasFocus();
}

void TBoardOverlay::SetFocus() {
    Widget()->setFocus(Qt::OtherFocusReason);
}

TCellReading TBoardOverlay::ReadCell(int cell) {
    TCellReading reading;
    if (OnReadCell) OnReadCell(this, cell, reading);
    return reading;
}

// With side 4, cell 27 is on picture 27 / 16 + 1 = 2 at place 11, so row 3 and column 4. One arg
// call fills all four places at once, so a "%1" inside the reading is not replaced in turn.
std::string TBoardOverlay::CellName(int cell, const TCellReading& reading) const {
    const int place = cell % (side * side);
    return QString::fromStdString(texts.CellName)
        .arg(QString::number(cell / (side * side) + 1), QString::number(place / side + 1),
             QString::number(place % side + 1), QString::fromStdString(reading.Text))
        .toStdString();
}

void TBoardOverlay::Update() {
    // While this is set, cursor changes made by the handler repaint but neither report nor start
    // another Update; the single report at the end covers them.
    updating = true;
    try {
        if (OnUpdate) OnUpdate(this);
    } catch (...) {
        // Left set after an exception, the flag would silence Changed until a later Update ended
        // normally.
        updating = false;
        throw;
    }
    updating = false;
    lastHot = HotCell();
    ReportChanges();
}

void TBoardOverlay::PointerAt(int cell) {
    // The same cell still counts when keys were used last, since the move gives the hot cell back
    // to the pointer.
    if (cell == pointed && pointerLast) return;
    pointed = cell;
    pointerLast = true;
    Changed();
}

void TBoardOverlay::MousePressed() {
    HideCursor();
}

void TBoardOverlay::ReportChanges() {
    ReportBoardChanges(*static_cast<BoardWidget*>(Widget()));
}

void TBoardOverlay::Changed() {
    Widget()->update();
    if (updating) return;
    ReportChanges();
    // The window answers a new hot cell like any other event.
    if (HotCell() != lastHot && Application) Application->Dispatch([this] { Update(); });
}
