// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's signatures: a hash of each level's choices over a fixed set of positions,
// seeds and whole games, and a hash of the searches' position counts over fixed questions.
// Every budget is counted in positions, so these depend on the engine's rules alone: a change
// meant to leave the engine's play as it was must leave them as they are, and a change of play
// changes them (then they are recorded again, on purpose, with the change).
#include "RandomGames.h"
#include "ShippedBook.h"
#include "engine/Engine.h"
#include "engine/ProofSearch.h"
#include "engine/ThreatSearch.h"
#include "engine/Threes.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// FNV-1a over 64-bit words.
class Signature {
public:
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value ^= word >> (8 * i) & 0xFF;
            value *= 0x100000001B3u;
        }
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(value));
        return text;
    }

private:
    std::uint64_t value = 0xCBF29CE484222325u;
};

void AddChoice(Signature& signature, const Choice& choice) {
    signature.Add(static_cast<std::uint64_t>(choice.Cell + 1));
    signature.Add(static_cast<std::uint64_t>(choice.Value));
    signature.Add(choice.Stopped);
}

// The level's choices in the positions, with two seeds each, and in four games of the level
// against itself from the starts, by one engine.
std::string LevelSignature(Level level, const std::vector<Position>& positions,
                           const std::vector<Position>& starts) {
    Engine engine(ShippedBook(), 8 << 20);
    Signature signature;
    for (const Position& position : positions)
        for (std::uint64_t seed : {1u, 7u})
            AddChoice(signature, engine.BestMove(position, level, seed));
    std::uint64_t seed = 3;
    for (const Position& start : starts) {
        Position position = start;
        for (int ply = 0; ply < CellCount && !Winner(position); ++ply) {
            const Choice choice = engine.BestMove(position, level, seed + 10 * ply);
            AddChoice(signature, choice);
            if (choice.Cell < 0) break;
            position = position.Play(choice.Cell);
        }
        ++seed;
    }
    return signature.Hex();
}

// Positions of games of Strong against itself, after 10 to 15 moves.
std::vector<Position> StrongGames() {
    Engine strong(ShippedBook(), 8 << 20);
    std::vector<Position> positions;
    for (std::uint64_t game : {1u, 2u}) {
        Position position;
        for (int ply = 0; ply < 15 && !Winner(position); ++ply) {
            position =
                position.Play(strong.BestMove(position, Level::Strong, game * 100 + ply).Cell);
            if (ply >= 9 && !Winner(position)) positions.push_back(position);
        }
    }
    return positions;
}

} // namespace

// Each level's choices are those recorded. Perfect, whose searches of the first moves off
// the book take long, is asked later positions: of random games, and of games of Strong where
// it has to weigh its moves by its proofs; and it plays from positions of 12 pieces.
TEST(Signature, OfEachLevelsChoices) {
    const std::vector<Position> early = RandomPositions(60, 4, 30, 2024);
    std::vector<Position> later = RandomPositions(40, 12, 36, 2024);
    for (const Position& position : StrongGames()) later.push_back(position);
    const std::vector<Position> empty(4), starts = RandomPositions(4, 12, 12, 5);
    const char* const expected[] = {"e5f2830b72005a08", "71a5549ee347859d", "220ce4b7f8539c87",
                                    "c79b0c5b886a8473"};
    for (Level level : Levels) {
        SCOPED_TRACE(std::string(LevelName(level)));
        const bool perfect = level == Level::Perfect;
        EXPECT_EQ(LevelSignature(level, perfect ? later : early, perfect ? starts : empty),
                  expected[static_cast<int>(level)]);
    }
}

// The threat search's and the proof search's answers and position counts are those recorded.
TEST(Signature, OfTheSearchesPositionCounts) {
    Signature signature;
    ThreatSearch threats(100'000);
    ProofSearch proofs(1 << 20, {.SymmetricUpTo = 0});
    for (const Position& position : RandomPositions(40, 6, 30, 77)) {
        const std::optional<int> move = threats.WinningMove(position, Threes::Of(position));
        signature.Add(static_cast<std::uint64_t>(move.value_or(-1) + 1));
        signature.Add(threats.Positions());
        proofs.Forget();
        signature.Add(static_cast<std::uint64_t>(proofs.Prove(position, position.ToMove, 5'000)));
        signature.Add(proofs.Positions());
        signature.Add(proofs.ProofNumber());
    }
    EXPECT_EQ(signature.Hex(), "35f35831162a6db9");
}
