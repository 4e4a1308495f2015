// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedPositions.h"

// Maps 'x' to 1, 'o' to -1 and other characters to 0.
SavedGame Saved(std::string_view cube, int turn) {
    SavedGame saved{{0, 1}, turn, {}};
    for (char c : cube) saved.Cells.push_back(c == 'x' ? 1 : c == 'o' ? -1 : 0);
    return saved;
}
