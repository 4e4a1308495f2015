// SPDX-License-Identifier: GPL-3.0-or-later
// The join code: 80 bits as 16 base32 characters, shown in groups of four and read back as
// a player may type it.
#include "protocol/JoinCode.h"

#include <gtest/gtest.h>

#include <set>

using namespace protocol;

// The bits come out in base32, five at a time, most significant first.
TEST(JoinCode, BitsAreSpelledInBase32) {
    EXPECT_EQ(JoinCodeOf({}), "AAAAAAAAAAAAAAAA");
    EXPECT_EQ(JoinCodeOf({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}),
              "7777777777777777");
    EXPECT_EQ(JoinCodeOf({0x00, 0x44, 0x32, 0x14, 0xc7, 0x42, 0x54, 0xb6, 0x35, 0xcf}),
              "ABCDEFGHIJKLMNOP");
}

// New codes differ, and each reads back as itself.
TEST(JoinCode, NewCodesDifferAndReadBack) {
    std::set<std::string> codes;
    for (int i = 0; i < 20; ++i) {
        const std::string code = NewJoinCode();
        EXPECT_EQ(ReadJoinCode(code), code);
        EXPECT_EQ(ReadJoinCode(GroupedJoinCode(code)), code);
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 20u);
}

// The code is shown in four groups; typed, case, spaces and dashes do not matter, but any
// other character, or a character more or less, makes it no code.
TEST(JoinCode, TypedCodesAreReadForgivingly) {
    EXPECT_EQ(GroupedJoinCode("ABCDEFGHIJKLMNOP"), "ABCD EFGH IJKL MNOP");
    EXPECT_EQ(ReadJoinCode("abcd-efgh ijkl mnop"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(ReadJoinCode("  ABCDEFGHIJKLMNOP "), "ABCDEFGHIJKLMNOP");
    for (const char* wrong : {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO1",
                              "ABCDEFGHIJKLMNO8", "ABCDEFGHIJKLMNOÉ", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(ReadJoinCode(wrong));
    }
}

// The key is derived from the plain code alone: typed forms of one code give one key.
TEST(JoinCode, OneCodeOneKey) {
    EXPECT_EQ(KeyMaterial(*ReadJoinCode("abcd efgh ijkl mnop")),
              KeyMaterial(*ReadJoinCode("ABCD-EFGH-IJKL-MNOP")));
    EXPECT_NE(KeyMaterial("ABCDEFGHIJKLMNOP"), KeyMaterial("ABCDEFGHIJKLMNOQ"));
}
