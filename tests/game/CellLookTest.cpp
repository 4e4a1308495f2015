// SPDX-License-Identifier: GPL-3.0-or-later
// What a cell shows, as the pictures drawn on it make it.
#include "game/CellLook.h"
#include "GameSetUp.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> PiecesOf(const CellLook& look) {
    return {look.Pieces().begin(), look.Pieces().end()};
}

} // namespace

// A cell nothing has drawn on is blank and holds no piece.
TEST(CellLook, BeginsBlank) {
    const CellLook look;
    EXPECT_EQ(look.Beneath(), CellPicture::Blank);
    EXPECT_TRUE(look.Pieces().empty());
}

// A covering picture hides every piece drawn before it.
TEST(CellLook, CoveringPictureHidesThePiecesBeneath) {
    CellLook look = LookOf(CellPicture::Empty, {3, 4});
    look.Cover(CellPicture::Highlight);
    EXPECT_EQ(look.Beneath(), CellPicture::Highlight);
    EXPECT_TRUE(look.Pieces().empty());
    EXPECT_EQ(look, LookOf(CellPicture::Highlight));
}

// Pieces show in the order drawn; one drawn again covers its earlier drawing, so it counts
// once, at its last drawing.
TEST(CellLook, PieceDrawnAgainCountsAtItsLastDrawing) {
    CellLook look = LookOf(CellPicture::Empty, {2, 7});
    EXPECT_EQ(PiecesOf(look), (std::vector<int>{2, 7}));
    look.DrawPiece(2);
    EXPECT_EQ(PiecesOf(look), (std::vector<int>{7, 2}));
    look.DrawPiece(2);
    EXPECT_EQ(look, LookOf(CellPicture::Empty, {7, 2}));
    EXPECT_NE(look, LookOf(CellPicture::Empty, {2, 7}));
    EXPECT_NE(look, LookOf(CellPicture::Hint, {7, 2}));
}

// Every colour can lie over the others at once.
TEST(CellLook, HoldsAllTenColours) {
    CellLook look;
    for (int colour = 9; colour >= 0; --colour) look.DrawPiece(colour);
    look.DrawPiece(9);
    EXPECT_EQ(PiecesOf(look), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0, 9}));
}
