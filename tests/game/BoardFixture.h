// SPDX-License-Identifier: GPL-3.0-or-later
// A board on plain drawing surfaces, with the game's real pictures loaded.
#pragma once

#include "WorkingFolder.h"
#include "game/THra.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // True when the 40 x 40 square of the cell shows exactly this picture, transparent
    // pixels of a piece showing what lies beneath as the given picture.
    bool CellShows(int layer, int pos, const TBitmap& picture,
                   const TBitmap* beneath = nullptr) const;
    // True when the cell's square is still the white of a surface never drawn on.
    bool CellIsBlank(int layer, int pos) const;

    WorkingFolder folder;
    std::vector<std::unique_ptr<TBitmap>> pictures;
    std::vector<std::unique_ptr<TCanvas>> layers;
};
