// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomGames.h"

using namespace engine;

// Plays random moves, drawing cells until an empty one comes up, and keeps the final positions
// without a winner. More pieces than cells would loop for ever.
Position RandomGame(std::mt19937_64& random, int pieces) {
    Position position;
    for (int k = 0; k < pieces; ++k) {
        int cell;
        do cell = static_cast<int>(random() % CellCount);
        while (!(position.Empty() & CellBit(cell)));
        position = position.Play(cell);
    }
    return position;
}

std::vector<Position> RandomPositions(int count, int fewest, int most, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<Position> positions;
    while (static_cast<int>(positions.size()) < count) {
        // With fewest 3 and most 5 the remainder is 0 to 2, so 3 to 5 pieces.
        const int pieces =
            fewest + static_cast<int>(random() % static_cast<unsigned>(most - fewest + 1));
        const Position position = RandomGame(random, pieces);
        if (!Winner(position)) positions.push_back(position);
    }
    return positions;
}
