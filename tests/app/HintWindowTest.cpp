// SPDX-License-Identifier: GPL-3.0-or-later
// The computer help in the real window: "?", the help switch and the presses, as the marks
// they leave on the layers.
#include "GamePositions.h"
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"

#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Cell {
    int Layer;
    int Pos;
};

enum class Act { Start, Press, Ask, Open, HelpOn, HelpOff, Exit, Save, Load };

struct Step {
    Act Action;
    // The cell of a press.
    Cell Target;
    // The cells that carry a mark after the step.
    std::vector<Cell> Marks;
    // For a load: the cells to write into the saved game first ('1' player 1, '2' player 2);
    // empty to load what Save wrote.
    std::string Saved;
};

Step Press(int layer, int pos, std::vector<Cell> marks = {}) {
    return {Act::Press, {layer, pos}, std::move(marks), {}};
}

Step Do(Act action, std::vector<Cell> marks = {}) {
    return {action, {}, std::move(marks), {}};
}

struct Scenario {
    const char* Name;
    std::vector<Step> Steps;
};

// The moves of a drawn game.
std::vector<Cell> DrawnCubeMoves() {
    std::vector<Cell> moves;
    for (int cell : DrawnGame()) moves.push_back({LayerOf(cell), PositionOf(cell)});
    return moves;
}

std::vector<Scenario> Scenarios() {
    std::vector<Scenario> scenarios;

    // In the first scenarios player 1 fills row 0 of layer 0 but for (0,3) and player 2 the
    // diagonal of layer 3 from (3,15) but for (3,0).

    // With help off "?" marks at once; the next press wipes the marks and draws none, also
    // when it lands on a taken cell; after a win "?" marks what is left, until a new game.
    scenarios.push_back({"AskWithHelpOff",
                         {Do(Act::Start), Press(0, 0), Press(3, 15), Press(0, 1), Press(3, 10),
                          Press(0, 2), Do(Act::Ask, {{0, 3}}), Do(Act::Ask, {{0, 3}}), Press(3, 5),
                          Do(Act::Ask, {{0, 3}, {3, 0}}), Press(0, 0),
                          Do(Act::Ask, {{0, 3}, {3, 0}}), Press(0, 3), Do(Act::Ask, {{3, 0}}),
                          Do(Act::Open, {{3, 0}}), Do(Act::Exit, {{3, 0}}), Do(Act::Start)}});

    // With help on every press marks the completion cells of the new position and wipes
    // nothing; a claimed mark gets its piece; the winning press marks what is left; switching
    // help off leaves the marks.
    scenarios.push_back({"HelpOnThroughAWin",
                         {Do(Act::Open),
                          Do(Act::HelpOn),
                          Do(Act::Exit),
                          Do(Act::Start),
                          Press(0, 0),
                          Press(3, 15),
                          Press(1, 1),
                          Press(3, 10),
                          Press(1, 2),
                          Press(3, 5, {{3, 0}}),
                          Press(0, 0, {{3, 0}}),
                          Press(3, 0),
                          Press(2, 7),
                          Press(1, 0, {{1, 3}, {2, 0}}),
                          Press(2, 11, {{1, 3}, {2, 0}}),
                          Press(2, 0, {{1, 3}}),
                          Do(Act::Open, {{1, 3}}),
                          Do(Act::HelpOff, {{1, 3}}),
                          Do(Act::Exit, {{1, 3}}),
                          Do(Act::Start)}});

    // Switching help on draws nothing, though a completion cell is left; "?" on the settings
    // screen marks it, and switching help off leaves the mark.
    scenarios.push_back(
        {"SwitchingHelpOnAfterAWin",
         {Do(Act::Start), Press(0, 0), Press(3, 15), Press(0, 1), Press(3, 10), Press(0, 2),
          Press(3, 5), Press(0, 3), Do(Act::Open), Do(Act::HelpOn), Do(Act::Ask, {{3, 0}}),
          Do(Act::HelpOff, {{3, 0}}), Do(Act::Exit, {{3, 0}})}});

    // "?" before any game marks nothing; on the title screen it marks a loaded position.
    scenarios.push_back({"AskOnTheTitleScreen",
                         {Do(Act::Ask), Step{Act::Load, {}, {}, "111" + std::string(61, '0')},
                          Do(Act::Ask, {{0, 3}})}});

    // A full cube gets no mark. A position loaded after the draw is not marked when help is
    // switched on; the next press marks the completion cells of the position it makes.
    Scenario drawn{"DrawnCubeThenLoad", {Do(Act::Start)}};
    const std::vector<Cell> moves = DrawnCubeMoves();
    for (std::size_t k = 0; k < moves.size(); ++k) {
        drawn.Steps.push_back(Press(moves[k].Layer, moves[k].Pos));
        if (k + 1 == 20) drawn.Steps.push_back(Do(Act::Save));
    }
    for (Step step : {Do(Act::Ask), Press(0, 0), Do(Act::Load), Do(Act::Open), Do(Act::HelpOn),
                      Do(Act::Exit), Press(moves[20].Layer, moves[20].Pos, {{1, 2}, {1, 5}})})
        drawn.Steps.push_back(step);
    scenarios.push_back(drawn);
    return scenarios;
}

class HelpMarks : public WindowFixture {
protected:
    void PressCell(Cell cell) {
        Press(LayerImage(cell.Layer), CellCentre(cell.Pos).X, CellCentre(cell.Pos).Y);
    }

    void Perform(const Step& step) {
        switch (step.Action) {
        case Act::Start:
            Click(MainWindow->Start);
            break;
        case Act::Press:
            PressCell(step.Target);
            break;
        case Act::Ask:
            Click(MainWindow->HintButton);
            break;
        case Act::Open:
            Click(MainWindow->Options);
            break;
        case Act::HelpOn:
            QTest::mouseClick(MainWindow->HelpOn->Widget(), Qt::LeftButton);
            break;
        case Act::HelpOff:
            QTest::mouseClick(MainWindow->HelpOff->Widget(), Qt::LeftButton);
            break;
        case Act::Exit:
            Click(MainWindow->Exit);
            break;
        case Act::Save:
            Click(MainWindow->Save);
            break;
        case Act::Load:
            if (!step.Saved.empty()) {
                folder.Write("options.txt", "010");
                folder.Write("abc.txt", step.Saved);
            }
            Click(MainWindow->Load);
            break;
        }
    }

    static QImage Drawn(std::initializer_list<const TBitmap*> pictures) {
        TCanvas cell(40, 40);
        for (const TBitmap* picture : pictures) cell.Draw(0, 0, *picture);
        return cell.Image();
    }

    // The marked cells show the hint picture; every other cell shows what its state says:
    // the empty picture (blank before the board was first drawn) or its owner's piece over
    // whatever lay beneath when it was claimed.
    static void ExpectMarks(const std::vector<Cell>& marks, bool boardDrawn) {
        for (int k = 0; k < CellCount; ++k) {
            const Cell cell{LayerOf(k), PositionOf(k)};
            SCOPED_TRACE("cell (" + std::to_string(cell.Layer) + "," + std::to_string(cell.Pos) +
                         ")");
            const bool marked = std::any_of(marks.begin(), marks.end(), [&](Cell m) {
                return m.Layer == cell.Layer && m.Pos == cell.Pos;
            });
            const int state = TheGame().Cells()[CellIndex(cell.Layer, cell.Pos)];
            const QImage shown = CellImage(cell.Layer, cell.Pos);
            if (marked) {
                EXPECT_EQ(state, 0);
                EXPECT_EQ(shown, Drawn({Pictures().Hint.get()}));
            } else if (state == 0) {
                EXPECT_EQ(shown, boardDrawn ? Drawn({Pictures().Empty.get()}) : Drawn({}));
            } else {
                const TBitmap* piece = Piece(state == 1 ? TheGame().Colour(Player::First)
                                                        : TheGame().Colour(Player::Second));
                EXPECT_TRUE(shown == Drawn({Pictures().Empty.get(), piece}) ||
                            shown == Drawn({Pictures().Hint.get(), piece}) ||
                            shown == Drawn({Pictures().Highlight.get(), piece}));
            }
        }
    }
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.Name;
}

class HelpScenario : public HelpMarks, public ::testing::WithParamInterface<Scenario> {};

} // namespace

// After every event of a scenario exactly the expected cells carry the hint mark.
TEST_P(HelpScenario, LeavesTheExpectedMarksAfterEveryEvent) {
    bool boardDrawn = false;
    const std::vector<Step>& steps = GetParam().Steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        Perform(steps[i]);
        boardDrawn = boardDrawn || steps[i].Action == Act::Start || steps[i].Action == Act::Load;
        ExpectMarks(steps[i].Marks, boardDrawn);
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Events, HelpScenario, ::testing::ValuesIn(Scenarios()),
                         [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct RowExample {
    const char* Name;
    std::vector<int> Pieces;
    int Empty;
};

void PrintTo(const RowExample& example, std::ostream* out) {
    *out << example.Name;
}

class RowExampleOnScreen : public HelpMarks, public ::testing::WithParamInterface<RowExample> {};

} // namespace

// Player 1's three pieces in row 0 of the first layer: "?" marks the row's fourth cell, on
// the board and on screen, whichever cell that is.
TEST_P(RowExampleOnScreen, AskMarksTheFourthCell) {
    const std::vector<int>& pieces = GetParam().Pieces;
    Click(MainWindow->Start);
    PressCell({0, pieces[0]});
    PressCell({3, 15});
    PressCell({0, pieces[1]});
    PressCell({3, 10});
    PressCell({0, pieces[2]});
    Click(MainWindow->HintButton);
    ExpectMarks({{0, GetParam().Empty}}, true);
    const LayerPoint at = CellOrigin(GetParam().Empty);
    EXPECT_EQ(Screenshot().copy(MainWindow->Layer1->Left() + at.X, MainWindow->Layer1->Top() + at.Y,
                                CellPixels, CellPixels),
              Drawn({Pictures().Hint.get()}));
}

INSTANTIATE_TEST_SUITE_P(FourPlacements, RowExampleOnScreen,
                         ::testing::Values(RowExample{"LastCellEmpty", {0, 1, 2}, 3},
                                           RowExample{"FirstCellEmpty", {1, 2, 3}, 0},
                                           RowExample{"SecondCellEmpty", {0, 2, 3}, 1},
                                           RowExample{"ThirdCellEmpty", {0, 1, 3}, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });
