// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a Windows bitmap file holds all its pixels. Qt's reader draws whatever there is of
// a truncated file, so the layer checks the file's length against what its headers declare.
#pragma once

#include <string_view>

// True when the bytes reach as far as the headers say the pixels do: past the headers and
// the colour table, and from the pixel data's offset every row the header declares (the
// row size rounded up to 4 bytes, as the format stores rows). Run-length compressed pixels
// (8-bit and 4-bit) must run to their end-of-picture mark or their last row. False for
// bytes that hold no bitmap header of a kind the layer reads.
bool HoldsAllPixels(std::string_view file);
