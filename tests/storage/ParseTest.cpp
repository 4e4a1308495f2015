// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the saved game's two texts.
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

// The unbroken forms and white-spaced forms read alike; extra characters are ignored.
TEST(ParseSavedGame, SkipsWhiteSpaceAndIgnoresTrailingCharacters) {
    const std::string cells = "1" + std::string(62, '0') + "2";
    for (auto [options, cellText] : {std::pair<std::string, std::string>{"011", cells},
                                     {" 0\t1\n1 xyz", cells + "junk"},
                                     {"011", "1\n" + std::string(62, '0') + "\r\n 2"}}) {
        const SavedGame saved = ParseSavedGame(options, cellText);
        EXPECT_EQ(saved.Colours[0], 0);
        EXPECT_EQ(saved.Colours[1], 1);
        EXPECT_EQ(saved.Turn, 1);
        ASSERT_EQ(saved.Cells.size(), 64u);
        EXPECT_EQ(saved.Cells.front(), 1);
        EXPECT_EQ(saved.Cells.back(), -1);
    }
}
