// SPDX-License-Identifier: GPL-3.0-or-later
// What a cell shows: the last picture that covered its square, and the pieces drawn over it
// since. A piece is drawn with white as its transparent colour, so it shows over what is
// beneath, and a piece drawn again at the same place covers its earlier drawing exactly.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The pictures that cover a cell's whole square. Blank is the white of a layer that was never
// drawn on there.
enum class CellPicture : std::uint8_t { Blank, Empty, Hint, Highlight };

class CellLook {
public:
    CellPicture Beneath() const { return beneath; }
    // The colours of the pieces drawn over it, bottom first, each colour at its last drawing.
    std::span<const std::int8_t> Pieces() const { return {colours.data(), count}; }

    // A covering picture replaces everything the cell showed.
    void Cover(CellPicture picture);
    // A piece of this colour (0..9) drawn over what the cell shows.
    void DrawPiece(int colour);

    friend bool operator==(const CellLook&, const CellLook&) = default;

private:
    CellPicture beneath = CellPicture::Blank;
    std::uint8_t count = 0;
    // Unused places hold 0, so that equal looks compare equal.
    std::array<std::int8_t, 10> colours{};
};
