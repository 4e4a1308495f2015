// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Book.h"

#include "engine/Symmetry.h"
#include "engine/Threes.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char Magic[8] = {'G', 'L', 'M', 'B', 'O', 'O', 'K', '1'};

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t GetU32(std::string_view in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return value;
}

// FNV-1a over the entries, so that a damaged file is refused.
std::uint32_t Checksum(std::string_view bytes, std::size_t from) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return hash;
}

constexpr std::size_t HeaderSize = sizeof(Magic) + 8;
// An entry's taken cells and its move, without a piece.
constexpr std::size_t SmallestEntry = 9;

} // namespace

void Book::Add(const Position& position, int move) {
    const Images images(position);
    const int symmetry = images.SmallestSymmetry();
    const std::array<CellMask, 2> key = images.Smallest();
    const Entry entry{key[0], key[1], Symmetries[symmetry][move]};
    auto at =
        std::lower_bound(entries.begin(), entries.end(), entry, [](const Entry& a, const Entry& b) {
            return std::pair{a.First, a.Second} < std::pair{b.First, b.Second};
        });
    if (at != entries.end() && at->First == entry.First && at->Second == entry.Second)
        *at = entry;
    else
        entries.insert(at, entry);
}

std::optional<int> Book::Move(const Position& position) const {
    if (position.ToMove != Player::First || entries.empty()) return std::nullopt;
    const Images images(position);
    const std::array<CellMask, 2> key = images.Smallest();
    auto at =
        std::lower_bound(entries.begin(), entries.end(), key, [](const Entry& a, const auto& k) {
            return std::pair{a.First, a.Second} < std::pair{k[0], k[1]};
        });
    if (at == entries.end() || at->First != key[0] || at->Second != key[1]) return std::nullopt;
    return Preimage(images.SmallestSymmetry(), at->Move);
}

void Book::Merge(const Book& other) {
    for (const Entry& entry : other.entries)
        Add(Position{{entry.First, entry.Second}, Player::First}, entry.Move);
}

std::string Book::Bytes() const {
    // Each entry: the taken cells, then one bit per taken cell in cell order (set for player
    // 1's), then the move.
    std::string body;
    for (const Entry& entry : entries) {
        const CellMask taken = entry.First | entry.Second;
        for (int i = 0; i < 8; ++i) body += static_cast<char>(taken >> (8 * i) & 0xFF);
        unsigned bits = 0, count = 0;
        for (CellMask cells = taken; cells != 0; cells &= cells - 1) {
            bits |= ((entry.First & cells & -cells) != 0) << count;
            if (++count == 8) {
                body += static_cast<char>(bits);
                bits = count = 0;
            }
        }
        if (count != 0) body += static_cast<char>(bits);
        body += static_cast<char>(entry.Move);
    }
    std::string file(Magic, sizeof(Magic));
    PutU32(file, static_cast<std::uint32_t>(entries.size()));
    PutU32(file, Checksum(body, 0));
    return file + body;
}

std::optional<Book> Book::Parse(std::string_view file, std::string& damage) {
    auto damaged = [&damage](std::string why) {
        damage = std::move(why);
        return std::nullopt;
    };
    if (file.size() > LargestBookFile)
        return damaged("it is " + std::to_string(file.size()) +
                       " bytes long, longer than any book");
    if (file.size() < HeaderSize)
        return damaged("it is " + std::to_string(file.size()) +
                       " bytes long, shorter than a book's header");
    if (!std::equal(Magic, Magic + sizeof(Magic), file.begin()))
        return damaged("it does not begin as a book does");
    // Every entry takes at least its taken cells and its move: a count the file cannot hold
    // is refused before anything is made for it.
    const std::uint32_t count = GetU32(file, sizeof(Magic));
    if (count > (file.size() - HeaderSize) / SmallestEntry)
        return damaged("it counts " + std::to_string(count) + " entries in " +
                       std::to_string(file.size() - HeaderSize) + " bytes");
    if (GetU32(file, sizeof(Magic) + 4) != Checksum(file, HeaderSize))
        return damaged("its checksum does not match its entries");
    Book book;
    book.entries.reserve(count);
    std::size_t at = HeaderSize;
    for (std::uint32_t n = 0; n < count; ++n) {
        // Named only when it is wrong: a good book's entries cost no text.
        auto named = [n](const std::string& what) {
            return "entry " + std::to_string(n + 1) + what;
        };
        if (file.size() - at < SmallestEntry) return damaged(named(" is cut short"));
        CellMask taken = 0;
        for (int i = 0; i < 8; ++i)
            taken |= CellMask{static_cast<unsigned char>(file[at + i])} << (8 * i);
        at += 8;
        const int pieces = __builtin_popcountll(taken);
        const std::size_t bitBytes = static_cast<std::size_t>(pieces + 7) / 8;
        if (file.size() - at < bitBytes + 1) return damaged(named(" is cut short"));
        Entry entry{0, 0, 0};
        int index = 0;
        for (CellMask cells = taken; cells != 0; cells &= cells - 1, ++index) {
            const bool first = static_cast<unsigned char>(file[at + index / 8]) >> (index % 8) & 1;
            (first ? entry.First : entry.Second) |= cells & -cells;
        }
        // The bits past the last piece are clear, as a book is written: one book, one file.
        if (pieces % 8 != 0 &&
            static_cast<unsigned char>(file[at + bitBytes - 1]) >> (pieces % 8) != 0)
            return damaged(named(" has bits set past its pieces"));
        at += bitBytes;
        const int move = static_cast<unsigned char>(file[at++]);
        if (move >= CellCount)
            return damaged(named("'s move is cell " + std::to_string(move) + ", outside the cube"));
        if (taken & CellBit(move)) return damaged(named("'s move is on a taken cell"));
        if (__builtin_popcountll(entry.First) != __builtin_popcountll(entry.Second))
            return damaged(named(" is not a position with the first player to move"));
        entry.Move = static_cast<std::uint8_t>(move);
        const bool ordered = book.entries.empty() ||
                             std::pair{book.entries.back().First, book.entries.back().Second} <
                                 std::pair{entry.First, entry.Second};
        if (!ordered) return damaged(named(" is out of order"));
        book.entries.push_back(entry);
    }
    if (at != file.size()) return damaged("it goes on after its last entry");
    return book;
}

std::optional<int> ProvedMove(const Book& book, const Position& position, ThreatSearch& threats) {
    const Threes lines = Threes::Of(position);
    if (const CellMask wins = lines.Completions[static_cast<int>(position.ToMove)])
        return First(wins);
    if (const std::optional<int> move = book.Move(position)) return move;
    return threats.WinningMove(position, lines);
}

} // namespace engine
