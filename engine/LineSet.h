// SPDX-License-Identifier: GPL-3.0-or-later
// A set of lines of the cube, bit i for line i of the table, and the lines through each cell
// as such sets.
#pragma once

#include "engine/LineMasks.h"

namespace engine {

struct LineSet {
    // Lines 0 to 63, and 64 to 75.
    std::uint64_t Low = 0, High = 0;

    constexpr void Add(int line) { (line < 64 ? Low : High) |= std::uint64_t{1} << (line & 63); }
    constexpr bool Empty() const { return (Low | High) == 0; }

    friend constexpr LineSet operator&(LineSet a, LineSet b) {
        return {a.Low & b.Low, a.High & b.High};
    }
    friend constexpr LineSet operator|(LineSet a, LineSet b) {
        return {a.Low | b.Low, a.High | b.High};
    }
    friend constexpr LineSet operator~(LineSet a) { return {~a.Low, ~a.High}; }
    friend constexpr bool operator==(LineSet, LineSet) = default;
};

// Calls visit(line) for each line of the set, in table order.
template <typename Visit> void ForEachLine(LineSet lines, Visit&& visit) {
    for (std::uint64_t bits = lines.Low; bits != 0; bits &= bits - 1) visit(First(bits));
    for (std::uint64_t bits = lines.High; bits != 0; bits &= bits - 1) visit(64 + First(bits));
}

inline constexpr std::array<LineSet, CellCount> LineSetThrough = [] {
    std::array<LineSet, CellCount> through{};
    for (int cell = 0; cell < CellCount; ++cell)
        for (int i = 0; i < LinesThrough[cell].Count; ++i)
            through[cell].Add(LinesThrough[cell].Index[i]);
    return through;
}();

} // namespace engine
