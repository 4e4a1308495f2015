// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardForm.h"

#include "vcl/Canvas.h"

#include <QApplication>
#include <QTest>
#include <array>

namespace {

// clang-format off
const std::array<TControlDescription<BoardForm>, 4> BoardControls{{
    {CONTROL(BoardForm, Left), .Left = 10, .Top = 10, .Width = 60, .Height = 60},
    {CONTROL(BoardForm, Right), .Left = 90, .Top = 10, .Width = 60, .Height = 60},
    {CONTROL(BoardForm, Ok), .Left = 0, .Top = 80, .Width = 60, .Height = 24, .Caption = "Ok",
     .TabOrder = 0, .Default = true, .OnClick = &BoardForm::OkClick},
    {CONTROL(BoardForm, Name), .Left = 70, .Top = 80, .Width = 80, .Height = 24,
     .Caption = "abc", .TabOrder = 1},
}};
// clang-format on

constexpr std::array<TImage * BoardForm::*, 2> Pictures{&BoardForm::Left, &BoardForm::Right};
// Three cells of 20 pixels fill each 60 pixel picture. Cells are numbered on through the pictures,
// 0 to 8 on Left and 9 to 17 on Right, so 14 is 9 + 5: side 2, row 2, column 3. TabOrder 2 follows
// the edit box's 1.
const TBoardDescription<BoardForm> Cells{.Field = &BoardForm::Board,
                                         .Pictures = Pictures,
                                         .Side = 3,
                                         .CellPixels = 20,
                                         .Name = "Board",
                                         .PictureName = "side %1",
                                         .CellName = "side %1, row %2, column %3: %4",
                                         .TabOrder = 2,
                                         .OnReadCell = &BoardForm::ReadCell,
                                         .OnUpdate = &BoardForm::BoardUpdate};

const TFormDescription<BoardForm> BoardDescription{.Caption = "Board",
                                                   .ClientWidth = 160,
                                                   .ClientHeight = 110,
                                                   .Color = clWhite,
                                                   .Font = {"Arial", clBlack, -12, false},
                                                   .OnCreate = nullptr,
                                                   .OnDestroy = nullptr,
                                                   .Controls = BoardControls,
                                                   .OnKeyDown = &BoardForm::KeyDown};

} // namespace

// Left and Right start as null and the board lies over them, so the controls are bound before the
// board.
BoardForm::BoardForm() : TForm(BoardDescription) {
    Bind(this, BoardDescription);
    BindBoard(this, BoardDescription, Cells);
}

void BoardForm::KeyDown(TObject*, TKey& key, TShiftState shift) {
    // Recorded before the key can be set to 0, so a swallowed space still appears in `keys`.
    keys.push_back(key);
    if (shift.Shift) shifted = true;
    if (key == VK_SPACE) key = 0;
}

void BoardForm::ReadCell(TObject*, int cell, TCellReading& reading) {
    const auto found = taken.find(cell);
    // A text in `taken` wins over the parity: cell 4 reads "even" until taken[4] is set, then that
    // text.
    reading.Text = found != taken.end() ? found->second : cell % 2 ? "odd" : "even";
    reading.ReadOnly = found != taken.end();
}

void BoardFormFixture::SetUp() {
    application.CreateForm(form);
    form->Show();
    // A failed assertion leaves SetUp at once, and GoogleTest then skips the test's body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    // Keys and focus need the active window, also on an X server without a manager.
    form->Widget()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()->window()));
    // Both pictures show a colour of their own, so the board's drawing stands out.
    form->Left->Canvas()->Brush.Color = RGBColor(0, 0, 200);
    form->Left->Canvas()->FillRect(form->Left->ClientRect());
    form->Right->Canvas()->Brush.Color = RGBColor(0, 200, 0);
    form->Right->Canvas()->FillRect(form->Right->ClientRect());
}

// Sent to the native window, not to a control, so that the key takes the usual way through the
// focus and the form's key preview.
void BoardFormFixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(form->Widget()->window()->windowHandle(), key, modifiers);
}

// The cursor needs the board both visible and enabled, so tests call this again after Hide or
// SetEnabled(false).
void BoardFormFixture::Play() {
    form->Board->Show();
    form->Board->SetEnabled(true);
}

QImage BoardFormFixture::Screenshot() const {
    // Lets pending events, such as repaints, run before the picture is taken.
    QApplication::processEvents();
    // QImage's comparison takes the format into account, so the fixed one lets tests compare parts
    // of a screenshot with images they build in Format_RGB32.
    return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
