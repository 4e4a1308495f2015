// SPDX-License-Identifier: GPL-3.0-or-later
// A board as Qt's accessibility presents it to assistive technology: a table of cells for
// each picture, with names and states from the board. The events that tell a reader what
// changed need the desktop's accessibility bus: tests/atspi listens to them there.
#include "BoardForm.h"

#include <QAccessible>
#include <QWidget>

namespace {

class BoardAccessible : public BoardFormFixture {
protected:
    void SetUp() override {
        BoardFormFixture::SetUp();
        board = QAccessible::queryAccessibleInterface(form->Board->Widget());
        ASSERT_NE(board, nullptr);
    }
    QAccessibleInterface* Cell(int picture, int row, int column) const {
        return board->child(picture)->tableInterface()->cellAt(row, column);
    }

    QAccessibleInterface* board = nullptr;
};

} // namespace

// The board holds a table for each picture, rows and columns as the grid; a cell is named for
// its place counted from 1 and its reading, knows its row and column, and is found under its
// place on screen.
TEST_F(BoardAccessible, BoardIsATableOfCellsForEachPicture) {
    EXPECT_EQ(board->role(), QAccessible::Grouping);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    ASSERT_EQ(board->childCount(), 2);
    for (int picture = 0; picture < 2; ++picture) {
        QAccessibleInterface* table = board->child(picture);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), QString("side %1").arg(picture + 1));
        EXPECT_EQ(table->parent(), board);
        EXPECT_EQ(board->indexOfChild(table), picture);
        ASSERT_EQ(table->childCount(), 9);
        EXPECT_EQ(table->tableInterface()->rowCount(), 3);
        EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    }
    QAccessibleInterface* cell = Cell(1, 1, 2);
    EXPECT_EQ(cell->text(QAccessible::Name), "side 2, row 2, column 3: even");
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->table(), board->child(1));
    EXPECT_EQ(cell->parent()->indexOfChild(cell), 5);
    // That cell lies at (130, 30) of the window, 20 pixels square.
    const QPoint centre = form->Widget()->mapToGlobal(QPoint(140, 40));
    EXPECT_EQ(cell->rect(), QRect(form->Widget()->mapToGlobal(QPoint(130, 30)), QSize(20, 20)));
    EXPECT_EQ(board->childAt(centre.x(), centre.y()), board->child(1));
    EXPECT_EQ(board->child(1)->childAt(centre.x(), centre.y()), cell);
}

// The cells are hidden and disabled with the board; a taken cell is read-only; the cursor's
// cell is the selected one, and the focused one while the board has the focus.
TEST_F(BoardAccessible, CellStatesFollowTheBoard) {
    QAccessibleInterface* cell = Cell(0, 1, 1);
    EXPECT_TRUE(cell->state().invisible);
    EXPECT_TRUE(cell->state().disabled);
    Play();
    form->taken[4] = "mine";
    EXPECT_FALSE(cell->state().invisible);
    EXPECT_FALSE(cell->state().disabled);
    EXPECT_TRUE(cell->state().readOnly);
    EXPECT_FALSE(Cell(0, 1, 2)->state().readOnly);
    EXPECT_EQ(cell->text(QAccessible::Name), "side 1, row 2, column 2: mine");
    form->Board->ShowCursor(4);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_FALSE(cell->state().focused);
    EXPECT_EQ(board->child(0)->tableInterface()->selectedCells(),
              QList<QAccessibleInterface*>{cell});
    form->Board->SetFocus();
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(board->focusChild(), cell);
    form->Board->HideCursor();
    EXPECT_FALSE(cell->state().selected);
    EXPECT_EQ(board->child(0)->tableInterface()->selectedCellCount(), 0);
}
