// SPDX-License-Identifier: GPL-3.0-or-later
// A port as typed: decimal digits from 0 to 65535, nothing else.
#include "protocol/PortNumber.h"

#include <gtest/gtest.h>

using protocol::ReadPortNumber;

// Runs typed texts through ReadPortNumber and compares each with its port or an empty optional,
// covering leading zeros ("007" reads as 7), the step from 65535 to 65536, and a number too big
// for 32 bits.
TEST(PortNumber, OnlyDecimalDigitsWithinRangeAreAPort) {
    const struct {
        const char* Typed;
        std::optional<std::uint16_t> Port;
    } table[] = {
        {"46464", 46464}, {"0", 0},     {"65535", 65535},    {"007", 7},  {"65536", {}},
        {"", {}},         {"-1", {}},   {"+80", {}},         {" 80", {}}, {"80 ", {}},
        {"8o", {}},       {"0x50", {}}, {"99999999999", {}},
    };
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.Typed);
        EXPECT_EQ(ReadPortNumber(entry.Typed), entry.Port);
    }
}
