// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's memory while playing: one engine plays games at every level, on both sides,
// against a player that takes any empty cell; prints the process's peak resident memory.
#include "ShippedBook.h"
#include "engine/Engine.h"

#include <sys/resource.h>

#include <cstdio>

using namespace engine;

int main() {
    Engine engine(ShippedBook());
    std::uint64_t random = 12345;
    int moves = 0;
    for (Level level : Levels)
        for (int game = 0; game < 10; ++game) {
            const Player engineSide = game % 2 == 0 ? Player::First : Player::Second;
            engine.Forget();
            Position position;
            for (int ply = 0; ply < CellCount; ++ply) {
                int cell;
                if (position.ToMove == engineSide) {
                    cell = engine.BestMove(position, level, static_cast<std::uint64_t>(game)).Cell;
                    ++moves;
                } else {
                    random = random * 6364136223846793005u + 1442695040888963407u;
                    const CellMask empty = position.Empty();
                    cell = NthCell(empty, static_cast<int>((random >> 33) % Count(empty)));
                }
                position = position.Play(cell);
                if (CompletesLine(position.Waiting(), position.Mover(), cell)) break;
            }
        }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("engine memory: peak resident %.1f MiB over %d moves of 40 games\n",
                usage.ru_maxrss / 1024.0, moves);
    return 0;
}
