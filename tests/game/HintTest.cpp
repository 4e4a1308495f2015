// The hint analysis: which empty cells complete a line of three, and the marks Hint draws.
#include "BoardFixture.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/Lines.h"
#include "game/Rules.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Cell {
    int Layer;
    int Pos;
};

constexpr int At(Cell cell) {
    return 16 * cell.Layer + cell.Pos;
}

struct FamilyLine {
    std::string Name;
    LineFamily Family;
    // Cells in cell order, c0 to c3.
    std::array<int, 4> Cells;
};

// The 76 lines built from the rules of their seven families, i running over c0..c3.
std::vector<FamilyLine> FamilyLines() {
    std::vector<FamilyLine> lines;
    auto add = [&lines](std::string name, LineFamily family, auto cell) {
        std::array<int, 4> cells{};
        for (int i = 0; i < 4; ++i) cells[i] = At(cell(i));
        lines.push_back({std::move(name), family, cells});
    };
    using enum LineFamily;
    for (int p = 0; p < 16; ++p)
        add("pillar at " + std::to_string(p), Pillar, [p](int i) { return Cell{i, p}; });
    for (int L = 0; L < 4; ++L)
        for (int r = 0; r < 4; ++r) {
            const std::string of = " " + std::to_string(r) + " of layer " + std::to_string(L);
            add("row" + of, Row, [=](int i) { return Cell{L, 4 * r + i}; });
            add("column" + of, Column, [=](int i) { return Cell{L, r + 4 * i}; });
        }
    for (int L = 0; L < 4; ++L) {
        const std::string of = " diagonal of layer " + std::to_string(L);
        add("falling" + of, LayerDiagonal, [=](int i) { return Cell{L, 5 * i}; });
        add("rising" + of, LayerDiagonal, [=](int i) { return Cell{L, 3 + 3 * i}; });
    }
    for (int r = 0; r < 4; ++r) {
        const std::string row = " row-plane diagonal through row " + std::to_string(r);
        add("forward" + row, RowPlaneDiagonal, [=](int i) { return Cell{i, 4 * r + i}; });
        add("backward" + row, RowPlaneDiagonal, [=](int i) { return Cell{i, 4 * r + 3 - i}; });
        const std::string column = " column-plane diagonal through column " + std::to_string(r);
        add("forward" + column, ColumnPlaneDiagonal, [=](int i) { return Cell{i, r + 4 * i}; });
        add("backward" + column, ColumnPlaneDiagonal, [=](int i) {
            return Cell{i, r + 12 - 4 * i};
        });
    }
    add("body diagonal from (0,0)", BodyDiagonal, [](int i) { return Cell{i, 5 * i}; });
    add("body diagonal from (0,15)", BodyDiagonal, [](int i) { return Cell{i, 15 - 5 * i}; });
    add("body diagonal from (0,3)", BodyDiagonal, [](int i) { return Cell{i, 3 + 3 * i}; });
    add("body diagonal from (0,12)", BodyDiagonal, [](int i) { return Cell{i, 12 - 3 * i}; });
    return lines;
}

std::uint64_t Mask(std::initializer_list<Cell> cells) {
    std::uint64_t mask = 0;
    for (Cell cell : cells) mask |= CellBit(At(cell));
    return mask;
}

class Hint : public BoardFixture {
protected:
    // Puts the board into a position without drawing it, on layers nobody has drawn on.
    void SetPosition(const CellStates& states) {
        for (int k = 0; k < 64; ++k) Board->Cells[k / 16][k % 16]->State = states[k];
        for (int k = 0; k < 4; ++k) {
            layers[k] = std::make_unique<TCanvas>(160, 160);
            LayerCanvas[k] = layers[k].get();
        }
    }

    // The hint analysis as "?" runs it.
    static void AskForHints() {
        GameState.HintsShown = 1;
        Board->Hint();
    }

    // The cells of the mask show the hint picture and the rest of the layers is untouched;
    // the answer names the cells that are wrong.
    static std::string MarksDrawnExactlyOn(std::uint64_t mask) {
        const TCanvas blank(40, 40);
        TCanvas hint(40, 40);
        hint.Draw(0, 0, *HintPicture);
        std::string wrong;
        for (int k = 0; k < 64; ++k) {
            const int left = (k % 16 % 4) * 40, top = (k % 16 / 4) * 40;
            const QImage square = LayerCanvas[k / 16]->Image().copy(left, top, 40, 40);
            if (square != ((mask & CellBit(k)) ? hint : blank).Image())
                wrong += " (" + std::to_string(k / 16) + "," + std::to_string(k % 16) + ")";
        }
        return wrong;
    }
};

std::string Show(std::uint64_t mask) {
    std::string cells;
    for (int k = 0; k < 64; ++k)
        if (mask & CellBit(k))
            cells += " (" + std::to_string(k / 16) + "," + std::to_string(k % 16) + ")";
    return cells.empty() ? " none" : cells;
}

} // namespace

// The game's table holds exactly the lines of the seven families, each in its family.
TEST(HintLines, TheGameHoldsTheLinesOfTheSevenFamilies) {
    auto sorted = [](LineFamily family, std::array<int, 4> cells) {
        std::sort(cells.begin(), cells.end());
        return std::pair{static_cast<int>(family), cells};
    };
    std::vector<std::pair<int, std::array<int, 4>>> expected, game;
    for (const FamilyLine& line : FamilyLines())
        expected.push_back(sorted(line.Family, line.Cells));
    for (const Line& line : Lines) game.push_back(sorted(line.Family, line.Cells));
    std::sort(expected.begin(), expected.end());
    std::sort(game.begin(), game.end());
    EXPECT_EQ(expected.size(), 76u);
    EXPECT_EQ(game, expected);
}

// Three pieces of one player alone on any line mark exactly the line's fourth cell, whichever
// of the four cells is left empty and whichever player it is.
TEST_F(Hint, EveryLineMarksItsFourthCellForEitherPlayer) {
    for (const FamilyLine& line : FamilyLines())
        for (int player : {1, -1})
            for (int gap = 0; gap < 4; ++gap) {
                SCOPED_TRACE(line.Name + ", player " + std::to_string(player) + ", c" +
                             std::to_string(gap) + " empty");
                CellStates states{};
                for (int i = 0; i < 4; ++i)
                    if (i != gap) states[line.Cells[i]] = player;
                const std::uint64_t expected = CellBit(line.Cells[gap]);
                EXPECT_EQ(Show(CompletionCells(states)), Show(expected));
                SetPosition(states);
                AskForHints();
                EXPECT_EQ(MarksDrawnExactlyOn(expected), "");
            }
}

// A line marks nothing with three of one player and one of the other, with two of each, with
// two pieces and two empty cells, or when one player fills it.
TEST_F(Hint, LinesWithoutThreeAndAGapGetNoMark) {
    for (const FamilyLine& line : FamilyLines()) {
        std::vector<std::pair<std::string, std::array<int, 4>>> fillings;
        for (int player : {1, -1}) {
            const std::string who = player == 1 ? "player 1" : "player 2";
            for (int odd = 0; odd < 4; ++odd) {
                std::array<int, 4> three{player, player, player, player};
                three[odd] = -player;
                fillings.push_back(
                    {"three of " + who + ", c" + std::to_string(odd) + " not", three});
            }
            fillings.push_back({"full line of " + who, {player, player, player, player}});
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const std::string pair = "c" + std::to_string(a) + " and c" + std::to_string(b);
                std::array<int, 4> mixed{-1, -1, -1, -1}, two1{}, two2{};
                mixed[a] = mixed[b] = 1;
                two1[a] = two1[b] = 1;
                two2[a] = two2[b] = -1;
                fillings.push_back({"two of each, player 1 on " + pair, mixed});
                fillings.push_back({"player 1 on " + pair + " only", two1});
                fillings.push_back({"player 2 on " + pair + " only", two2});
            }
        for (const auto& [name, filling] : fillings) {
            SCOPED_TRACE(line.Name + ", " + name);
            CellStates states{};
            for (int i = 0; i < 4; ++i) states[line.Cells[i]] = filling[i];
            EXPECT_EQ(Show(CompletionCells(states)), Show(0));
            SetPosition(states);
            AskForHints();
            EXPECT_EQ(MarksDrawnExactlyOn(0), "");
        }
    }
}

namespace {

struct Position {
    const char* Name;
    std::vector<Cell> Player1, Player2;
    std::uint64_t Expected;
};

const Position Positions[] = {
    {"row example, (0,3) empty", {{0, 0}, {0, 1}, {0, 2}}, {}, Mask({{0, 3}})},
    {"row example, (0,0) empty", {{0, 1}, {0, 2}, {0, 3}}, {}, Mask({{0, 0}})},
    {"row example, (0,2) empty", {{0, 0}, {0, 1}, {0, 3}}, {}, Mask({{0, 2}})},
    {"row example, (0,1) empty", {{0, 0}, {0, 2}, {0, 3}}, {}, Mask({{0, 1}})},
    {"empty board", {}, {}, 0},
    {"one cell completing a line of each player",
     {{0, 1}, {0, 2}, {0, 3}},
     {{1, 0}, {2, 0}, {3, 0}},
     Mask({{0, 0}})},
    {"two lines of one player sharing a piece",
     {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 2}},
     {},
     Mask({{0, 3}, {3, 3}})},
    {"body diagonal with two of each", {{0, 0}, {2, 10}}, {{1, 5}, {3, 15}}, 0},
};

void PrintTo(const Position& position, std::ostream* out) {
    *out << position.Name;
}

class HintPosition : public Hint, public ::testing::WithParamInterface<Position> {};

} // namespace

// Known positions get their completion cells marked, for whichever player is to move.
TEST_P(HintPosition, MarksItsCompletionCellsWhoeverIsToMove) {
    CellStates states{};
    for (Cell cell : GetParam().Player1) states[At(cell)] = 1;
    for (Cell cell : GetParam().Player2) states[At(cell)] = -1;
    EXPECT_EQ(Show(CompletionCells(states)), Show(GetParam().Expected));
    for (int turn : {0, 1}) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        GameState.Turn = turn;
        SetPosition(states);
        AskForHints();
        EXPECT_EQ(MarksDrawnExactlyOn(GetParam().Expected), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Known, HintPosition, ::testing::ValuesIn(Positions), [](const auto& info) {
    // The name in camel case, without its punctuation.
    std::string name;
    bool upper = true;
    for (const char* c = info.param.Name; *c; ++c) {
        const bool alnum = std::isalnum(static_cast<unsigned char>(*c));
        if (alnum) name += upper ? static_cast<char>(std::toupper(*c)) : *c;
        upper = !alnum;
    }
    return name;
});

// A full cube, whatever lines it holds, has no empty cell and gets no mark.
TEST_F(Hint, FullCubeGetsNoMark) {
    CellStates states{};
    for (int k = 0; k < 64; ++k) states[k] = k % 3 == 0 ? 1 : -1;
    EXPECT_EQ(CompletionCells(states), 0u);
    SetPosition(states);
    AskForHints();
    EXPECT_EQ(MarksDrawnExactlyOn(0), "");
}

// States are compared as plain integers: three cells holding one stray loaded digit count
// as three equal pieces.
TEST_F(Hint, EqualStrayStatesCountAsEqualPieces) {
    CellStates states{};
    for (int layer = 0; layer < 3; ++layer) states[At({layer, 5})] = 7;
    EXPECT_EQ(Show(CompletionCells(states)), Show(Mask({{3, 5}})));
    states[At({0, 5})] = 8;
    EXPECT_EQ(CompletionCells(states), 0u);
}

// Hint draws only while the help is on or hints were asked for, and changes no cell and no
// flag.
TEST_F(Hint, RunsOnlyWhileHelpIsOnOrHintsWereAskedFor) {
    CellStates states{};
    for (int pos : {0, 1, 2}) states[pos] = -1;
    for (auto [helpOn, hintsShown] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE("HelpOn " + std::to_string(helpOn) + ", HintsShown " +
                     std::to_string(hintsShown));
        SetPosition(states);
        GameState.HelpOn = static_cast<std::uint8_t>(helpOn);
        GameState.HintsShown = static_cast<std::uint8_t>(hintsShown);
        GameState.Turn = 1;
        Board->Hint();
        EXPECT_EQ(MarksDrawnExactlyOn(helpOn || hintsShown ? Mask({{0, 3}}) : 0), "");
        EXPECT_EQ(Board->States(), states);
        EXPECT_EQ(GameState.HelpOn, helpOn);
        EXPECT_EQ(GameState.HintsShown, hintsShown);
        EXPECT_EQ(GameState.Turn, 1);
        EXPECT_EQ(GameState.BoardEnabled, 1);
    }
}

// A mark covers the empty picture of its cell; pieces and the other empty cells keep theirs.
TEST_F(Hint, MarkCoversTheEmptyPictureAndNothingElse) {
    GameState.Player1Color = 6;
    GameState.Player2Color = 3;
    Board->ClearAll();
    for (int pos : {4, 5, 6}) Board->Cells[2][pos]->Place(1, 2, pos);
    Board->Cells[1][9]->Place(-1, 1, 9);
    AskForHints();
    for (int k = 0; k < 64; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        const int layer = k / 16, pos = k % 16;
        const int state = Board->Cells[layer][pos]->GetState();
        if (layer == 2 && pos == 7)
            EXPECT_TRUE(CellShows(layer, pos, *HintPicture));
        else if (state == 0)
            EXPECT_TRUE(CellShows(layer, pos, *EmptyPicture));
        else
            EXPECT_TRUE(CellShows(layer, pos, *PiecePictures[state == 1 ? 6 : 3], EmptyPicture));
    }
}
