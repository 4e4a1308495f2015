// SPDX-License-Identifier: GPL-3.0-or-later
// A board over two pictures of a window: the key preview, the cursor and outlines drawn over
// the pictures, the cell the player points at, and the board's place in the tab order.
#include "BoardForm.h"
#include "vcl/Canvas.h"
#include "vcl/QtColor.h"

#include <QApplication>
#include <QTest>
#include <cmath>
#include <vector>

using BoardOverlay = BoardFormFixture;

namespace {

// The screen's pixels that a logical area touches, and those wholly inside it, at the
// display scale's ratio of them to a logical pixel.
QRect Touching(const QRect& area, double ratio) {
    return QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio)
        .toAlignedRect();
}
QRect Inside(const QRect& area, double ratio) {
    const int left = int(std::ceil(area.x() * ratio)), top = int(std::ceil(area.y() * ratio));
    return QRect(left, top, int(std::floor((area.x() + area.width()) * ratio)) - left,
                 int(std::floor((area.y() + area.height()) * ratio)) - top);
}

} // namespace

// The window's key handler sees the layer's keys before the focused control does; a key it
// sets to 0 goes no further, the others reach the control, Enter the default button.
TEST_F(BoardOverlay, KeyHandlerSeesKeysBeforeTheFocusedControl) {
    form->Name->SetText("");
    form->Name->Widget()->setFocus();
    Key(Qt::Key_Space);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_A);
    Key(Qt::Key_3);
    Key(Qt::Key_Return);
    EXPECT_EQ(form->keys, (std::vector<TKey>{VK_SPACE, VK_LEFT, '3', VK_RETURN}));
    EXPECT_TRUE(form->shifted);
    // Space went no further; "a" and "3" were typed; Enter pressed the default button.
    EXPECT_EQ(form->Name->Text(), "a3");
    EXPECT_EQ(form->okClicks, 1);
}

// The cursor shows only on a visible, enabled board, and goes when the board is disabled or
// hidden or a mouse button is pressed anywhere in the window; its cell stays.
TEST_F(BoardOverlay, CursorShowsOnlyWhileTheBoardPlays) {
    form->Board->ShowCursor(4);
    EXPECT_FALSE(form->Board->CursorShown());
    Play();
    form->Board->ShowCursor(4);
    EXPECT_TRUE(form->Board->CursorShown());
    form->Board->SetEnabled(false);
    EXPECT_FALSE(form->Board->CursorShown());
    Play();
    form->Board->ShowCursor(5);
    form->Board->Hide();
    EXPECT_FALSE(form->Board->CursorShown());
    Play();
    form->Board->ShowCursor(5);
    QTest::mouseClick(form->Ok->Widget(), Qt::LeftButton);
    EXPECT_FALSE(form->Board->CursorShown());
    EXPECT_EQ(form->Board->Cursor(), 5);
}

// The cursor and outlines are drawn on screen over the pictures, never into their surfaces:
// the cursor's cell and the outlined cells change on screen, nothing else does; presses go
// through the board to the pictures.
TEST_F(BoardOverlay, DrawsOverThePicturesNeverIntoThem) {
    Play();
    const QImage left = form->Left->Canvas()->Image(), right = form->Right->Canvas()->Image();
    const QImage before = Screenshot();
    form->Board->ShowCursor(4);
    form->Board->SetOutlines({{9, clRed, false}, {17, clRed, true}});
    const QImage after = Screenshot();
    // Cell 4 is the middle of the left picture; 9 and 17 are the right one's first and last
    // cells. The screenshots have the screen's pixels, which a display scale multiplies.
    const double ratio = form->Widget()->devicePixelRatioF();
    std::vector<QRect> drawn;
    for (QRect cell : {QRect(30, 30, 20, 20), QRect(90, 10, 20, 20), QRect(130, 50, 20, 20)})
        drawn.push_back(Touching(cell, ratio));
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            bool inside = false;
            for (const QRect& cell : drawn) inside = inside || cell.contains(x, y);
            if (!inside) {
                ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
            }
        }
    for (const QRect& cell : drawn) EXPECT_NE(after.copy(cell), before.copy(cell));
    // A dashed outline leaves gaps where a solid one has its colour, along the middle of its
    // band (on a dense screen the pen's edges may fall a device pixel off the logical ones).
    const QRect solid = Inside({96, 16, 8, 1}, ratio), dashed = Inside({136, 56, 8, 1}, ratio);
    QImage red(solid.size(), QImage::Format_RGB32);
    red.fill(ToQColor(clRed));
    EXPECT_EQ(after.copy(solid), red);
    EXPECT_NE(after.copy(solid), after.copy(dashed));
    EXPECT_EQ(form->Left->Canvas()->Image(), left);
    EXPECT_EQ(form->Right->Canvas()->Image(), right);

    int presses = 0;
    form->Right->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    QTest::mouseClick(form->Widget()->window()->windowHandle(), Qt::LeftButton, {}, {100, 20});
    EXPECT_EQ(presses, 1);
}

// The hot cell is the one under the pointer, or the cursor's once keys moved it; moving
// onto another cell or off the pictures changes it, and each change updates the board.
TEST_F(BoardOverlay, HotCellFollowsThePointerAndTheCursor) {
    Play();
    QWindow* window = form->Widget()->window()->windowHandle();
    EXPECT_EQ(form->Board->HotCell(), -1);
    const int updates = form->updates;
    QTest::mouseMove(window, {95, 55});
    EXPECT_EQ(form->Board->HotCell(), 15);
    EXPECT_GT(form->updates, updates);
    form->Board->ShowCursor(2);
    EXPECT_EQ(form->Board->HotCell(), 2);
    QTest::mouseMove(window, {115, 55});
    EXPECT_EQ(form->Board->HotCell(), 16);
    // Between the pictures the pointer is on no cell; the cursor shows, so it is the hot one.
    QTest::mouseMove(window, {80, 55});
    EXPECT_EQ(form->Board->HotCell(), 2);
    form->Board->HideCursor();
    EXPECT_EQ(form->Board->HotCell(), -1);
}

// The board takes the focus from the keyboard after the control of the tab order before
// its own, and not from the mouse; hidden or disabled, Tab passes it by.
TEST_F(BoardOverlay, TabReachesTheBoardInItsPlace) {
    QWidget* board = form->Board->Widget();
    EXPECT_EQ(form->Name->Widget()->nextInFocusChain(), board);
    form->Name->Widget()->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Ok->Widget());
    Play();
    form->Name->Widget()->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_TRUE(form->Board->Focused());
    EXPECT_TRUE(form->Board->CursorShown());
    form->Ok->Widget()->setFocus();
    QTest::mouseClick(form->Widget()->window()->windowHandle(), Qt::LeftButton, {}, {20, 20});
    EXPECT_FALSE(form->Board->Focused());
}

// A cell's name puts its place, counted from 1, and its reading into the description's
// words.
TEST_F(BoardOverlay, CellNameSaysItsPlaceAndReading) {
    EXPECT_EQ(form->Board->CellName(0, form->Board->ReadCell(0)), "side 1, row 1, column 1: even");
    EXPECT_EQ(form->Board->CellName(14, form->Board->ReadCell(14)),
              "side 2, row 2, column 3: even");
    EXPECT_EQ(form->Board->CellName(17, {"%1 %2", true}), "side 2, row 3, column 3: %1 %2");
}
