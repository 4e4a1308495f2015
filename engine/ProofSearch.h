// SPDX-License-Identifier: GPL-3.0-or-later
// Depth-first proof-number search: does a given player (the attacker) win a position against
// every defence? Positions are shared between move orders and symmetric images through a
// transposition table keyed by the canonical form; at each new position the threat search
// is asked first, for the player to move, and the moves that answer a three come first.
#pragma once

#include "engine/Outcome.h"
#include "engine/Position.h"
#include "engine/ProofTable.h"
#include "engine/Stop.h"
#include "engine/Symmetry.h"
#include "engine/ThreatSearch.h"
#include "engine/Threes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct ProofLimits {
    // Positions each threat search within the proof search may visit.
    std::uint64_t ThreatPositions = 100'000;
    // The threat search remembers about 2^ThreatMemoryBits positions over all its questions.
    int ThreatMemoryBits = 15;
    // Positions with at most this many pieces are keyed by their canonical form, so that
    // symmetric images share their entry; the images cost time that pays off only in long
    // searches.
    int SymmetricUpTo = 12;
};

class ProofSearch {
public:
    ProofSearch(std::size_t tableBytes, ProofLimits limits);

    // Whether `attacker` wins the position against every defence (Win), cannot (Loss: the
    // other player wins or draws), or the search stopped first: after evaluating `budget`
    // positions, or at the stop's deadline or flag. What earlier questions put in the table
    // stays there and serves this one.
    Outcome Prove(const Position& position, Player attacker,
                  std::uint64_t budget = ~std::uint64_t{0}, const Stop& stop = {});

    // The moves of a position after Prove, with what the table knows of the positions they
    // lead to: Outcome Win when the move wins for the attacker, Loss when it fails, Unknown
    // when the table does not know. The forced move alone when the player to move must answer
    // a three; one move of each class of moves equal under the position's symmetries.
    struct Move {
        int Cell;
        Outcome Result;
    };
    std::vector<Move> Moves(const Position& position, Player attacker);

    // A winning move for the attacker, to move in a position that Prove found won: a move the
    // table knows to win, or the first move of the threat search's win.
    std::optional<int> WinningMove(const Position& position);

    // The attacker's proof number of the last question's position: 0 when proved, infinite
    // when refuted, else how many positions at least must still be proved.
    std::uint32_t ProofNumber() const { return proofNumber; }

    // Forgets every earlier question, so that the next one is answered as by a new search.
    void Forget();

    // Positions evaluated by the last Prove.
    std::uint64_t Positions() const { return positions; }
    const ProofTable& Table() const { return table; }

private:
    struct Node;
    struct Child;

    ProofKey Key(const std::array<CellMask, 2>& cells, Player toMove) const;
    // A position as the search holds it, keyed by its canonical form while it has few pieces.
    Node MakeNode(const Position& position) const;
    // The moves worth trying in a position, best first, one of each symmetric class.
    int Children(const Node& node, Child* children) const;
    // The numbers of a position met for the first time: settled when the game is over,
    // when a player must lose a three, or when the threat search finds a win for the player
    // to move.
    ProofNumbers Evaluate(const Position& position, const Threes& threes);
    void Search(const Node& node, std::uint32_t phiLimit, std::uint32_t deltaLimit);
    bool OutOfPositions();

    ProofTable table;
    ProofLimits limits;
    ThreatSearch threats;
    Player attacker = Player::First;
    Stop stop;
    std::uint64_t budget = 0, positions = 0, nextLook = 0;
    std::uint32_t proofNumber = 0;
    bool stopped = false;
};

} // namespace engine
