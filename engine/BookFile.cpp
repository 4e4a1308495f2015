// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book's file. After the header (the magic, the count of entries and a checksum
// of what follows), the number of openings and their cells, the longest line, then the
// entries as a stream of bits, lowest bit of each byte first, padded with clear bits to a
// whole byte. An entry is its pieces in cell order, each a cell and its player, written as
// the pieces of the entry before it that it keeps (it drops the others from their end), then
// its own: for each, the gap to the cell of the piece before and the player. The entries are
// in the order of their pieces, so that the kept ones are many and the gaps small.
#include "engine/Book.h"

#include "engine/Symmetry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace engine {

namespace {

constexpr char Magic[8] = {'G', 'L', 'M', 'B', 'O', 'O', 'K', '2'};
constexpr std::size_t HeaderSize = sizeof(Magic) + 8;
// Openings and the longest line.
constexpr int MostOpenings = 2, MostMoves = CellCount / 2;
// The numbers of pieces dropped and added and the gaps are Rice codes with this many low bits:
// a run of ones for the high part, a zero, then the low bits.
constexpr int RiceBits = 2;
constexpr int MoveBits = 6;
// The fewest bits of an entry: nothing dropped, one piece added, its gap and player, the move.
constexpr std::size_t SmallestEntryBits = 3 * (RiceBits + 1) + 1 + MoveBits;

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t GetU32(std::string_view in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return value;
}

// FNV-1a over what follows the header, so that a damaged file is refused.
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

class BitWriter {
public:
    explicit BitWriter(std::string& out) : out(out) {}
    void Put(unsigned value, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (used == 0) out += '\0';
            out.back() = static_cast<char>(out.back() | (value >> i & 1) << used);
            used = (used + 1) % 8;
        }
    }
    void Rice(unsigned value) {
        for (unsigned high = value >> RiceBits; high > 0; --high) Put(1, 1);
        Put(0, 1);
        Put(value, RiceBits);
    }

private:
    std::string& out;
    int used = 0;
};

class BitReader {
public:
    explicit BitReader(std::string_view in) : in(in) {}

    // False once the bits run out.
    bool Get(unsigned& value, int bits) {
        if (Left() < static_cast<std::size_t>(bits)) return false;
        value = static_cast<unsigned>(Peek() & ((1u << bits) - 1));
        at += static_cast<std::size_t>(bits);
        return true;
    }

    enum Code { Read, Cut, TooLarge };
    // A Rice code of at most `largest` (whose run of ones fits in a peek).
    Code Rice(unsigned& value, unsigned largest) {
        const std::uint64_t bits = Peek();
        const unsigned high = static_cast<unsigned>(std::countr_one(bits));
        if (high > largest >> RiceBits) return TooLarge;
        const std::size_t length = high + 1 + RiceBits;
        if (Left() < length) return Cut;
        value =
            high << RiceBits | static_cast<unsigned>(bits >> (high + 1) & ((1u << RiceBits) - 1));
        at += length;
        return value <= largest ? Read : TooLarge;
    }

    // Whether whole bytes follow the last byte begun.
    bool BytesLeft() const { return (at + 7) / 8 < in.size(); }
    // Whether the bits left in the last byte begun are clear.
    bool ClearToTheByte() const {
        return at % 8 == 0 || static_cast<unsigned char>(in[at / 8]) >> (at % 8) == 0;
    }

private:
    std::size_t Left() const { return in.size() * 8 - at; }
    // At least the next 56 bits, clear past the end.
    std::uint64_t Peek() const {
        std::uint64_t bits = 0;
        const std::size_t from = at / 8, to = std::min(in.size(), from + 8);
        if constexpr (std::endian::native == std::endian::little) {
            // The bytes as they lie are the bits in order.
            if (to == from + 8) {
                std::memcpy(&bits, in.data() + from, 8);
                return bits >> (at % 8);
            }
        }
        for (std::size_t i = from; i < to; ++i)
            bits |= std::uint64_t{static_cast<unsigned char>(in[i])} << (8 * (i - from));
        return bits >> (at % 8);
    }

    std::string_view in;
    std::size_t at = 0;
};

// A piece: its cell and its player (1 for player 2), compared as 2 x cell + player.
using Pieces = std::array<std::uint8_t, CellCount>;

int PiecesOf(CellMask first, CellMask second, Pieces& pieces) {
    int count = 0;
    for (CellMask taken = first | second; taken != 0; taken &= taken - 1) {
        const int cell = engine::First(taken);
        pieces[count++] = static_cast<std::uint8_t>(2 * cell + ((second & CellBit(cell)) != 0));
    }
    return count;
}

} // namespace

std::string Book::Bytes() const {
    std::string body;
    body += static_cast<char>(openings.size());
    for (int opening : openings) body += static_cast<char>(opening);
    body += static_cast<char>(longest);
    BitWriter bits(body);
    Pieces before{}, pieces{};
    int beforeCount = 0;
    for (const Entry& entry : entries) {
        const int count = PiecesOf(entry.First, entry.Second, pieces);
        int kept = 0;
        while (kept < beforeCount && kept < count && before[kept] == pieces[kept]) ++kept;
        bits.Rice(static_cast<unsigned>(beforeCount - kept));
        bits.Rice(static_cast<unsigned>(count - kept - 1));
        int cell = kept > 0 ? pieces[kept - 1] / 2 : -1;
        for (int i = kept; i < count; ++i) {
            bits.Rice(static_cast<unsigned>(pieces[i] / 2 - cell - 1));
            bits.Put(pieces[i] & 1, 1);
            cell = pieces[i] / 2;
        }
        bits.Put(entry.Move, MoveBits);
        before = pieces;
        beforeCount = count;
    }
    std::string file(Magic, sizeof(Magic));
    PutU32(file, static_cast<std::uint32_t>(entries.size()));
    PutU32(file, Checksum(body));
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
    if (file.size() < HeaderSize + 2)
        return damaged("it is " + std::to_string(file.size()) +
                       " bytes long, shorter than a book's header");
    if (!std::equal(Magic, Magic + sizeof(Magic), file.begin()))
        return damaged("it does not begin as a book does");
    const std::string_view body = file.substr(HeaderSize);
    // Every entry takes some bits: a count the file cannot hold is refused before anything is
    // made for it.
    const std::uint32_t count = GetU32(file, sizeof(Magic));
    if (count > body.size() * 8 / SmallestEntryBits)
        return damaged("it counts " + std::to_string(count) + " entries in " +
                       std::to_string(body.size()) + " bytes");
    if (GetU32(file, sizeof(Magic) + 4) != Checksum(body))
        return damaged("its checksum does not match its entries");

    Book book;
    const std::size_t openings = static_cast<unsigned char>(body[0]);
    if (openings > MostOpenings || body.size() < openings + 2)
        return damaged("it names " + std::to_string(openings) + " openings");
    for (std::size_t i = 1; i <= openings; ++i) {
        const int cell = static_cast<unsigned char>(body[i]);
        // Each the lowest cell of its class, in cell order: one book, one file.
        if (cell >= CellCount || First(Canonical(Position{}.Play(cell)).Cells[0]) != cell ||
            (!book.openings.empty() && cell <= book.openings.back()))
            return damaged("its opening " + std::to_string(i) + " is not a class's first cell");
        book.openings.push_back(cell);
    }
    book.longest = static_cast<unsigned char>(body[openings + 1]);
    if (book.longest > MostMoves)
        return damaged("its longest line of " + std::to_string(book.longest) +
                       " moves is longer than a game");

    BitReader bits(body.substr(openings + 2));
    book.entries.reserve(count);
    // The pieces of the entry before, which the next one overwrites from the first it drops.
    Pieces pieces{};
    int beforeCount = 0;
    for (std::uint32_t n = 0; n < count; ++n) {
        // Named only when it is wrong: a good book's entries cost no text.
        auto named = [n](const std::string& what) {
            return "entry " + std::to_string(n + 1) + what;
        };
        unsigned dropped = 0, added = 0;
        for (unsigned* number : {&dropped, &added}) {
            const BitReader::Code code = bits.Rice(*number, CellCount);
            if (code == BitReader::Cut) return damaged(named(" is cut short"));
            if (code == BitReader::TooLarge)
                return damaged(named(" holds more pieces than the cube"));
        }
        if (static_cast<int>(dropped) > beforeCount)
            return damaged(named(" drops more pieces than the entry before holds"));
        const int kept = beforeCount - static_cast<int>(dropped);
        const int total = kept + static_cast<int>(added) + 1;
        if (total > CellCount) return damaged(named(" holds more pieces than the cube"));
        int cell = kept > 0 ? pieces[kept - 1] / 2 : -1;
        // The kept pieces are those of the entry before up to the last cell kept.
        Entry entry{0, 0, 0};
        if (kept > 0) {
            const CellMask upTo = cell == CellCount - 1 ? ~CellMask{0} : CellBit(cell + 1) - 1;
            entry.First = book.entries.back().First & upTo;
            entry.Second = book.entries.back().Second & upTo;
        }
        for (int i = kept; i < total; ++i) {
            unsigned gap = 0, player = 0;
            const BitReader::Code code = bits.Rice(gap, CellCount);
            if (code == BitReader::Cut || !bits.Get(player, 1))
                return damaged(named(" is cut short"));
            cell += static_cast<int>(gap) + 1;
            if (code == BitReader::TooLarge || cell >= CellCount)
                return damaged(named(" has a piece past the cube's cells"));
            const auto piece = static_cast<std::uint8_t>(2 * cell + static_cast<int>(player));
            // The first piece of its own follows the entry before's there, or the entry keeps
            // all of those: in order, and keeping every piece it can.
            if (i == kept && kept < beforeCount && piece <= pieces[kept])
                return damaged(named(" is out of order"));
            pieces[i] = piece;
            (player ? entry.Second : entry.First) |= CellBit(cell);
        }
        unsigned move;
        if (!bits.Get(move, MoveBits)) return damaged(named(" is cut short"));
        if ((entry.First | entry.Second) & CellBit(static_cast<int>(move)))
            return damaged(named("'s move is on a taken cell"));
        if (2 * Count(entry.First) != total)
            return damaged(named(" is not a position with the first player to move"));
        entry.Move = static_cast<std::uint8_t>(move);
        book.entries.push_back(entry);
        beforeCount = total;
    }
    if (bits.BytesLeft()) return damaged("it goes on after its last entry");
    if (!bits.ClearToTheByte()) return damaged("it has bits set past its last entry");
    return book;
}

} // namespace engine
