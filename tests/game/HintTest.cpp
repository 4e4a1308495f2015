// SPDX-License-Identifier: GPL-3.0-or-later
// The marks Hint draws on the board where the rules find completion cells.
#include "BoardFixture.h"
#include "HintPositions.h"
#include "LineTable.h"
#include "cube/Cells.h"
#include "cube/Rules.h"
#include "game/GameState.h"
#include "game/Globals.h"

#include <QImage>
#include <string>

namespace {

class Hint : public BoardFixture {
protected:
    // Puts the board into a position without drawing it, on layers nobody has drawn on.
    void SetPosition(const CellStates& states) {
        for (int k = 0; k < CellCount; ++k)
            Board->Cells[LayerOf(k)][PositionOf(k)]->State = states[k];
        for (int k = 0; k < LayerCount; ++k) {
            layers[k] = std::make_unique<TCanvas>(LayerPixels, LayerPixels);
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
        const TCanvas blank(CellPixels, CellPixels);
        TCanvas hint(CellPixels, CellPixels);
        hint.Draw(0, 0, *HintPicture);
        std::string wrong;
        for (int k = 0; k < CellCount; ++k) {
            const LayerPoint origin = CellOrigin(PositionOf(k));
            const QImage square =
                LayerCanvas[LayerOf(k)]->Image().copy(origin.X, origin.Y, CellPixels, CellPixels);
            if (square != ((mask & CellBit(k)) ? hint : blank).Image())
                wrong +=
                    " (" + std::to_string(LayerOf(k)) + "," + std::to_string(PositionOf(k)) + ")";
        }
        return wrong;
    }
};

} // namespace

// Three pieces of one player on any line get exactly the line's fourth cell marked, on its
// layer at its place, whichever cell is left empty, whoever owns the three and is to move.
TEST_F(Hint, EveryLineGetsItsFourthCellMarked) {
    for (std::size_t i = 0; i < ExpectedLines.size(); ++i)
        for (int player : {1, -1})
            for (int gap = 0; gap < 4; ++gap) {
                SCOPED_TRACE("line " + std::to_string(i + 1) + ", player " +
                             std::to_string(player) + ", c" + std::to_string(gap) + " empty");
                CellStates states{};
                for (int c = 0; c < 4; ++c)
                    if (c != gap) states[CellIndex(ExpectedLines[i].Cells[c])] = player;
                SetPosition(states);
                GameState.Turn = gap % 2;
                AskForHints();
                EXPECT_EQ(MarksDrawnExactlyOn(CellBit(CellIndex(ExpectedLines[i].Cells[gap]))), "");
            }
}

// Every completion cell of a known position is marked, for whichever player is to move.
TEST_F(Hint, MarksEveryCompletionCellWhoeverIsToMove) {
    for (const HintPosition& position : HintPositions)
        for (int turn : {0, 1}) {
            SCOPED_TRACE(std::string(position.Name) + ", turn " + std::to_string(turn));
            GameState.Turn = turn;
            SetPosition(position.States());
            AskForHints();
            EXPECT_EQ(MarksDrawnExactlyOn(position.Expected), "");
        }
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
    for (int k = 0; k < CellCount; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        const int layer = LayerOf(k), pos = PositionOf(k);
        const int state = Board->Cells[layer][pos]->GetState();
        if (layer == 2 && pos == 7)
            EXPECT_TRUE(CellShows(layer, pos, *HintPicture));
        else if (state == 0)
            EXPECT_TRUE(CellShows(layer, pos, *EmptyPicture));
        else
            EXPECT_TRUE(CellShows(layer, pos, *PiecePictures[state == 1 ? 6 : 3], EmptyPicture));
    }
}
