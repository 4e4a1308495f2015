// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ProofSearch.h"

#include "engine/Promise.h"

#include <algorithm>

namespace engine {

namespace {

// Decides by depth-first proof-number search whether the attacker can force a win. Prove evaluates
// the root and hands it to Search, which keeps descending into the child cheapest to prove, within
// limits, and gets the result back through the table. Numbers are from the side of the player to
// move, so a child's Delta feeds its parent's Phi, and its Phi the parent's Delta. They hold for
// one attacker only: Prove clears the table when the attacker changes, and Moves and WinningMove
// read what the last Prove left there.
constexpr std::uint32_t Add(std::uint32_t a, std::uint32_t b) {
    if (a == Infinite || b == Infinite) return Infinite;
    // Sums short of a settled position stop just below infinity.
    const std::uint64_t sum = std::uint64_t{a} + b;
    return sum >= Infinite ? Infinite - 1 : static_cast<std::uint32_t>(sum);
}

// The attacker's goal is a win, the defender's is anything else, so a draw is Failed for the one
// and Reached for the other.
constexpr ProofNumbers Reached{0, Infinite};
constexpr ProofNumbers Failed{Infinite, 0};

} // namespace

struct ProofSearch::Node {
    Position position;
    Threes threes;
    ProofKey key;
    // The position's images while it has at most the pieces that are keyed symmetrically.
    std::optional<Images> images;
};

// Cell is in the position's own orientation while Key may belong to another image, so a move is
// played by Cell and looked up by Key.
struct ProofSearch::Child {
    int Cell;
    int Score;
    ProofKey Key;
    ProofNumbers Numbers;
};

ProofSearch::ProofSearch(std::size_t tableBytes, ProofLimits limits)
    : table(tableBytes), limits(limits),
      threats(limits.ThreatPositions, limits.ThreatMemoryBits, true) {}

ProofSearch::Node ProofSearch::MakeNode(const Position& position) const {
    Node node{position, Threes::Of(position), {}, {}};
    // Children and Search apply the same limit: a position must get one key whether it is met as
    // root or as child, or its entry would not be found.
    if (Count(~position.Empty()) <= limits.SymmetricUpTo) {
        node.images.emplace(position);
        node.key = Key(node.images->Smallest(), position.ToMove);
    } else {
        node.key = Key(position.Cells, position.ToMove);
    }
    return node;
}

ProofKey ProofSearch::Key(const std::array<CellMask, 2>& cells, Player toMove) const {
    return {cells[0], cells[1], static_cast<std::uint8_t>(toMove == Player::Second)};
}

int ProofSearch::Children(const Node& node, Child* children) const {
    const Position& position = node.position;
    const CellMask own = position.Mover(), other = position.Waiting();
    // The cells where the opponent would complete a line. In a node being searched there is at
    // most one, as Evaluate has settled the positions with several.
    const CellMask forced = node.threes.Completions[1 - static_cast<int>(position.ToMove)];
    CellMask moves = forced != 0 ? forced : position.Empty();
    // Counts the piece about to be placed: with a limit of 12, a node of 12 pieces has images, but
    // its children of 13 are keyed by their cells as they stand.
    const bool symmetric = node.images && Count(~position.Empty()) + 1 <= limits.SymmetricUpTo;
    int count = 0;
    for (; moves != 0; moves &= moves - 1) {
        const int cell = First(moves);
        std::array<CellMask, 2> cells = position.Cells;
        cells[static_cast<int>(position.ToMove)] |= CellBit(cell);
        if (symmetric) cells = node.images->SmallestWith(position.ToMove, cell);
        const ProofKey key = Key(cells, Opponent(position.ToMove));
        bool seen = false;
        // A symmetric twin would add the same Phi to the parent's Delta a second time.
        for (int i = 0; i < count && !seen; ++i) seen = children[i].Key == key;
        if (!seen) children[count++] = {cell, Promise(own, other, cell), key, {}};
    }
    // Search takes the first of the children with equal Delta, so this order decides between them.
    std::stable_sort(children, children + count,
                     [](const Child& a, const Child& b) { return a.Score > b.Score; });
    return count;
}

ProofNumbers ProofSearch::Evaluate(const Position& position, const Threes& lines) {
    const int mover = static_cast<int>(position.ToMove);
    // The order of the tests matters: the mover completes its own line before the opponent's
    // threats count, and only then do two open cells, of which it can fill one, lose.
    if (lines.Completions[mover] != 0) return Reached;
    if (Several(lines.Completions[1 - mover])) return Failed;
    if (position.Empty() == 0) return position.ToMove == attacker ? Failed : Reached;
    if (threats.WinningMove(position, lines)) return Reached;
    return {};
}

bool ProofSearch::OutOfPositions() {
    // Once set, this stays set until the next Prove, so that every level of the recursion ends.
    if (stopped) return true;
    // The clock is read every few hundred positions.
    const bool look = positions >= nextLook;
    if (look) nextLook = positions + 256;
    stopped = positions >= budget || stop.Flagged() || (look && stop.Late());
    return stopped;
}

void ProofSearch::Search(const Node& node, std::uint32_t phiLimit, std::uint32_t deltaLimit) {
    Child children[CellCount];
    const int count = Children(node, children);
    const std::uint64_t before = positions;
    const Position& position = node.position;
    const int mover = static_cast<int>(position.ToMove);
    // All the buckets are asked for before the first is read, so that the memory can fetch them
    // side by side.
    for (int i = 0; i < count; ++i) table.Prefetch(children[i].Key);
    for (int i = 0; i < count; ++i) {
        Child& child = children[i];
        if (table.Find(child.Key, child.Numbers)) continue;
        ++positions;
        child.Numbers =
            Evaluate(position.Play(child.Cell),
                     node.threes.After(position.Mover(), position.Waiting(), mover, child.Cell));
        // An unsettled child has its numbers only in this array until a search of it stores them.
        if (child.Numbers.Phi == 0 || child.Numbers.Delta == 0)
            table.Store(child.Key, child.Numbers, 1);
    }
    ProofNumbers numbers;
    while (true) {
        // Phi becomes the least Delta of the children, Delta the sum of their Phi. Children with
        // Phi and Delta of 3, 2 and 1, 5 give Phi 2 and Delta 4, with the first as best and
        // secondDelta 5.
        numbers = {Infinite, 0};
        int best = -1;
        std::uint32_t secondDelta = Infinite;
        for (int i = 0; i < count; ++i) {
            const ProofNumbers& child = children[i].Numbers;
            numbers.Delta = Add(numbers.Delta, child.Phi);
            if (child.Delta < numbers.Phi) {
                secondDelta = numbers.Phi;
                numbers.Phi = child.Delta;
                best = i;
            } else if (child.Delta < secondDelta) {
                secondDelta = child.Delta;
            }
        }
        if (count == 0) numbers = position.ToMove == attacker ? Failed : Reached;
        // If best is still -1, Phi or Delta is Infinite and thus at its limit, so the loop ends
        // before best is used as an index.
        if (numbers.Phi >= phiLimit || numbers.Delta >= deltaLimit || OutOfPositions()) break;

        Child& chosen = children[best];
        // The child's Phi may grow by what the sum leaves free: with a limit of 10 and a sum of 7,
        // of which the child holds 3, it may reach 6.
        const std::uint64_t rest = std::uint64_t{deltaLimit} - numbers.Delta + chosen.Numbers.Phi;
        const std::uint32_t childPhiLimit = deltaLimit == Infinite || rest >= Infinite
                                                ? Infinite
                                                : static_cast<std::uint32_t>(rest);
        // A little beyond the second best, so that the search does not turn back at once.
        const std::uint64_t beyond =
            std::max<std::uint64_t>(std::uint64_t{secondDelta} + 1, secondDelta + secondDelta / 4);
        // A secondDelta of 20 gives 25, one of 2 gives 3. The limit lies above the child's present
        // Delta, so its search has room to make progress.
        const std::uint32_t childDeltaLimit =
            static_cast<std::uint32_t>(std::min<std::uint64_t>({phiLimit, beyond, Infinite}));
        Node next{position.Play(chosen.Cell),
                  node.threes.After(position.Mover(), position.Waiting(), mover, chosen.Cell),
                  chosen.Key,
                  {}};
        // Adding one cell to a copy of the parent's images saves building them again from every
        // piece.
        if (node.images && Count(~next.position.Empty()) <= limits.SymmetricUpTo) {
            next.images = node.images;
            next.images->Add(position.ToMove, chosen.Cell);
        }
        Search(next, childPhiLimit, childDeltaLimit);
        // Search ends by storing the child's entry, so its new numbers are there to be read.
        table.Find(chosen.Key, chosen.Numbers);
    }
    // Also stored when the search was stopped, so that a later question goes on from these
    // numbers.
    table.Store(node.key, numbers, positions - before);
}

Outcome ProofSearch::Prove(const Position& position, Player attacker, std::uint64_t budget,
                           const Stop& stop) {
    if (this->attacker != attacker) table.Clear();
    this->attacker = attacker;
    this->stop = stop;
    this->budget = budget;
    positions = 0;
    nextLook = 0;
    stopped = false;
    // The root is searched even when the table has it settled, so that its moves are in the
    // table again.
    const Node root = MakeNode(position);
    ProofNumbers numbers = Evaluate(position, root.threes);
    // A root settled by Evaluate alone puts nothing in the table; WinningMove then has to turn to
    // the threat search.
    if (numbers.Phi != 0 && numbers.Delta != 0) {
        Search(root, Infinite, Infinite);
        table.Find(root.key, numbers);
    }
    proofNumber = position.ToMove == attacker ? numbers.Phi : numbers.Delta;
    if (numbers.Phi != 0 && numbers.Delta != 0) return Outcome::Unknown;
    const bool moverReaches = numbers.Phi == 0;
    // With the defender to move, Phi 0 means that the defender holds, a Loss; Delta 0 makes both
    // sides of the comparison false, a Win.
    return moverReaches == (position.ToMove == attacker) ? Outcome::Win : Outcome::Loss;
}

std::vector<ProofSearch::Move> ProofSearch::Moves(const Position& position, Player attacker) {
    std::vector<Move> moves;
    if (this->attacker != attacker) return moves;
    const Node node = MakeNode(position);
    Child children[CellCount];
    const int count = Children(node, children);
    const bool attacking = position.ToMove == attacker;
    for (int i = 0; i < count; ++i) {
        Outcome result = Outcome::Unknown;
        ProofNumbers numbers;
        if (table.Find(children[i].Key, numbers)) {
            // The child's numbers are from the other player's side.
            if (numbers.Delta == 0) result = attacking ? Outcome::Win : Outcome::Loss;
            if (numbers.Phi == 0) result = attacking ? Outcome::Loss : Outcome::Win;
        }
        moves.push_back({children[i].Cell, result});
    }
    return moves;
}

} // namespace engine

namespace engine {

void ProofSearch::Forget() {
    table.Clear();
    // The threat search remembers earlier questions too, so clearing the table alone would not be
    // enough.
    threats.Forget();
}

std::optional<int> ProofSearch::WinningMove(const Position& position) {
    if (position.ToMove != attacker) return std::nullopt;
    for (const Move& move : Moves(position, attacker))
        if (move.Result == Outcome::Win) return move.Cell;
    // Settled by the threat search, whose budget goes further with what it has kept from
    // other questions than without: ask one that searches to the end.
    const Threes lines = Threes::Of(position);
    if (const std::optional<int> move = threats.WinningMove(position, lines)) return move;
    return ThreatSearch(~std::uint64_t{0}).WinningMove(position, lines);
}

} // namespace engine
