#include "engine/ThreatSearch.h"

#include "engine/LineSet.h"
#include "engine/Position.h"

namespace engine {

namespace {

constexpr bool Single(CellMask cells) {
    return cells != 0 && (cells & (cells - 1)) == 0;
}

constexpr bool Several(CellMask cells) {
    return (cells & (cells - 1)) != 0;
}

constexpr int First(CellMask cells) {
    return __builtin_ctzll(cells);
}

constexpr std::size_t Slot(CellMask attacker, CellMask defender, int slots) {
    const std::uint64_t mixed = (attacker * 0x9E3779B97F4A7C15u) ^ (defender * 0xC2B2AE3D27D4EB4Fu);
    return static_cast<std::size_t>(mixed >> 40) & static_cast<std::size_t>(slots - 1);
}

} // namespace

// A position with the attacker to move and no three of its own: its lines that hold two of
// its pieces and nothing of the defender's, and the cells where the defender would complete
// a line (which the attacker must take first).
struct ThreatSearch::Node {
    CellMask Attacker, Defender;
    LineSet Twos;
    CellMask DefenderWins;
};

ThreatSearch::ThreatSearch(std::uint64_t budget)
    : budget(budget), lost(std::make_unique<std::array<Lost, LostSlots>>()) {}

ThreatSearch::~ThreatSearch() = default;

bool ThreatSearch::KnownLost(CellMask attacker, CellMask defender) const {
    const Lost& entry = (*lost)[Slot(attacker, defender, LostSlots)];
    return entry.Question == question && entry.Attacker == attacker && entry.Defender == defender;
}

void ThreatSearch::RememberLost(CellMask attacker, CellMask defender) {
    (*lost)[Slot(attacker, defender, LostSlots)] = {attacker, defender, question};
}

std::optional<int> ThreatSearch::WinningMove(CellMask attacker, CellMask defender) {
    // Stamp 0 marks a slot never used.
    if (++question == 0) {
        lost->fill({});
        question = 1;
    }
    positions = 0;
    exhausted = false;
    firstMove = -1;
    if (const CellMask wins = WinningCells(attacker, defender)) return First(wins);
    Node root{attacker, defender, {}, WinningCells(defender, attacker)};
    for (int i = 0; i < LineCount; ++i) {
        const CellMask line = LineMasks[i];
        if (line & defender) continue;
        const CellMask own = line & attacker;
        if (Several(own) && !Several(own & (own - 1))) root.Twos.Add(i);
    }
    if (Search(root, true)) return firstMove;
    return std::nullopt;
}

bool ThreatSearch::Visit() {
    if (++positions <= budget) return true;
    exhausted = true;
    return false;
}

bool ThreatSearch::Search(const Node& node, bool root) {
    const CellMask empty = ~(node.Attacker | node.Defender);
    CellMask moves = node.DefenderWins;
    if (Several(moves)) return false;
    if (moves == 0) {
        // The empty cells of the lines of two; a cell on two of them makes two threes at once.
        CellMask twice = 0;
        ForEachLine(node.Twos, [&](int line) {
            const CellMask cells = LineMasks[line] & empty;
            twice |= moves & cells;
            moves |= cells;
        });
        if (twice != 0) {
            if (!Visit()) return false;
            if (root) firstMove = First(twice);
            return true;
        }
    }
    for (; moves != 0; moves &= moves - 1) {
        if (!Visit()) return false;
        const int move = First(moves);
        const CellMask attacker = node.Attacker | CellBit(move);
        // The attacker's threes through the move, and its lines that now hold two.
        CellMask threats = 0;
        LineSet twos = node.Twos & ~LineSetThrough[move];
        const CellLines& lines = LinesThrough[move];
        for (int i = 0; i < lines.Count; ++i) {
            const CellMask line = lines.Mask[i];
            if (line & node.Defender) continue;
            const CellMask gap = line & ~attacker;
            if (Single(gap))
                threats |= gap;
            else if (gap != 0 && !Several(gap & (gap - 1)))
                twos.Add(lines.Index[i]);
        }
        if (threats == 0) continue;
        if (Several(threats)) {
            if (root) firstMove = move;
            return true;
        }
        // The defender must take the gap; its lines through it may make threes of its own.
        if (!Visit()) return false;
        const int reply = First(threats);
        Node next{attacker, node.Defender | threats, twos & ~LineSetThrough[reply], 0};
        const CellLines& replyLines = LinesThrough[reply];
        for (int i = 0; i < replyLines.Count; ++i) {
            const CellMask line = replyLines.Mask[i];
            if (line & attacker) continue;
            const CellMask gap = line & ~next.Defender;
            if (Single(gap)) next.DefenderWins |= gap;
        }
        if (!KnownLost(next.Attacker, next.Defender)) {
            if (Search(next, false)) {
                if (root) firstMove = move;
                return true;
            }
            if (exhausted) return false;
            RememberLost(next.Attacker, next.Defender);
        }
    }
    return false;
}

} // namespace engine
