// SPDX-License-Identifier: GPL-3.0-or-later
// A book's file that claims more than it holds, for the tests of how a bad book is told.
#pragma once

#include <cstdint>
#include <string>

// The mark of a book, a count of entries, the checksum of what follows, and no openings and
// no longest line: 18 bytes that claim `count` entries and hold none.
std::string BookClaiming(std::uint32_t count);
