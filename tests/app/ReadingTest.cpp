// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads in the real window: each cell's owner, hint mark or
// emptiness, the status line's message, and the names of controls whose captions say too
// little.
#include "WindowFixture.h"
#include "cube/Cells.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <string>

namespace {

class Reading : public WindowFixture {
protected:
    static std::string NameOf(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    }
    static std::string CellReads(int cell) {
        return MainWindow->Overlay->CellName(cell, MainWindow->Overlay->ReadCell(cell));
    }
    void PressCell(int cell) {
        const LayerPoint centre = CellCentre(PositionOf(cell));
        Press(LayerImage(LayerOf(cell)), centre.X, centre.Y);
    }
};

} // namespace

// A cell reads its place and its owner's name; one whose player left the name blank reads
// "player 1" or "player 2"; a taken cell is read-only.
TEST_F(Reading, CellsReadTheirPlaceAndOwner) {
    MainWindow->NameBox1->SetText("Anna");
    MainWindow->NameBox2->SetText("");
    Click(MainWindow->Start);
    PressCell(CellIndex(1, 9));
    PressCell(CellIndex(3, 2));
    EXPECT_EQ(CellReads(CellIndex(1, 9)), "layer 2, row 3, column 2: Anna");
    EXPECT_EQ(CellReads(CellIndex(3, 2)), "layer 4, row 1, column 3: player 2");
    EXPECT_EQ(CellReads(0), "layer 1, row 1, column 1: empty");
    EXPECT_TRUE(MainWindow->Overlay->ReadCell(CellIndex(1, 9)).ReadOnly);
    EXPECT_FALSE(MainWindow->Overlay->ReadCell(0).ReadOnly);
}

// An empty cell reads "hint" while it shows a hint mark, and "empty" once the next press has
// wiped the marks; the cell that press took reads its owner.
TEST_F(Reading, HintMarksReadAsHints) {
    Click(MainWindow->Start);
    for (int cell : {0, 16, 1, 17, 2, 18}) PressCell(cell);
    Click(MainWindow->HintButton);
    EXPECT_EQ(CellReads(3), "layer 1, row 1, column 4: hint");
    EXPECT_EQ(CellReads(CellIndex(1, 3)), "layer 2, row 1, column 4: hint");
    EXPECT_EQ(CellReads(4), "layer 1, row 2, column 1: empty");
    PressCell(3);
    EXPECT_EQ(CellReads(3), "layer 1, row 1, column 4: Player 1");
    EXPECT_EQ(CellReads(CellIndex(1, 3)), "layer 2, row 1, column 4: empty");
}

// The status line reads the message it shows, without the blanks that place it; a blank name
// reads as the player's number.
TEST_F(Reading, StatusLineReadsItsMessage) {
    QWidget* status = MainWindow->StatusLine->Widget();
    MainWindow->NameBox1->SetText("");
    Click(MainWindow->Start);
    EXPECT_EQ(NameOf(status), "player 1 is on the turn.");
    PressCell(0);
    EXPECT_EQ(NameOf(status), "Player 2 is on the turn.");
    for (int cell : {16, 1, 17, 2, 18, 3}) PressCell(cell);
    EXPECT_EQ(NameOf(status), "player 1 is the winner.");
}

// Buttons whose captions say too little, the name boxes and the help switch read their
// purpose.
TEST_F(Reading, ControlsReadTheirPurpose) {
    const std::pair<TControl*, const char*> names[] = {
        {MainWindow->Colour1Up, "Player 1's colour up"},
        {MainWindow->Colour1Down, "Player 1's colour down"},
        {MainWindow->Colour2Up, "Player 2's colour up"},
        {MainWindow->Colour2Down, "Player 2's colour down"},
        {MainWindow->NameBox1, "Player 1's name"},
        {MainWindow->NameBox2, "Player 2's name"},
        {MainWindow->HelpOff, "Computer help: off"},
        {MainWindow->HelpOn, "Computer help: on"},
        {MainWindow->HintButton, "Hint"},
        {MainWindow->Start, "Start"},
    };
    for (const auto& [control, name] : names) EXPECT_EQ(NameOf(control->Widget()), name);
    EXPECT_EQ(NameOf(MainWindow->Overlay->Widget()), "The cube");
}
