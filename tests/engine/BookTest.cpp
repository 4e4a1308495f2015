// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: its moves for every symmetric image of a position, its file, and the
// first player's proved move.
#include "engine/Book.h"
#include "RandomGames.h"
#include "engine/Symmetry.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct Entry {
    engine::Position Position;
    int Move;
};

// Distinct positions, up to symmetry, with the first player to move and a move on an empty
// cell.
std::vector<Entry> RandomEntries(int count) {
    std::mt19937_64 random(3);
    std::vector<Entry> entries;
    std::set<std::array<CellMask, 2>> seen;
    while (static_cast<int>(entries.size()) < count) {
        const Position position = RandomGame(random, 2 * static_cast<int>(random() % 16));
        const int move = static_cast<int>(random() % CellCount);
        if ((position.Empty() & CellBit(move)) && seen.insert(Canonical(position).Cells).second)
            entries.push_back({position, move});
    }
    return entries;
}

Position ImageOf(const Position& position, int symmetry) {
    return {{Image(symmetry, position.Cells[0]), Image(symmetry, position.Cells[1])},
            position.ToMove};
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A book's file as the format lays it out: the mark, the count of entries, the FNV-1a
// checksum of what follows, the openings, the longest line, the entries' bits.
std::string BookFile(std::uint32_t count, const std::string& entries,
                     const std::string& openings = {1, 0}, char longest = 20) {
    const std::string body = openings + longest + entries;
    std::uint32_t hash = 2166136261u;
    for (char c : body) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    std::string file = "GLMBOOK2";
    PutU32(file, count);
    PutU32(file, hash);
    return file + body;
}

// Entries' bits, lowest first in each byte: numbers as Rice codes with two low bits (a run of
// ones for the rest, a zero, the low bits), players and moves as plain bits.
class Bits {
public:
    Bits& Plain(unsigned value, int bits) {
        for (int i = 0; i < bits; ++i, ++used) {
            if (used % 8 == 0) bytes += '\0';
            bytes.back() = static_cast<char>(bytes.back() | (value >> i & 1) << (used % 8));
        }
        return *this;
    }
    Bits& Rice(unsigned value) {
        for (unsigned high = value >> 2; high > 0; --high) Plain(1, 1);
        return Plain(0, 1).Plain(value, 2);
    }
    // An entry: the pieces it drops of the entry before, then its own, each the gap to the
    // cell before and the player (0 for player 1), then the move.
    Bits& Entry(unsigned dropped, const std::vector<std::pair<int, int>>& pieces, int move) {
        Rice(dropped).Rice(static_cast<unsigned>(pieces.size()) - 1);
        for (const auto& [gap, player] : pieces) Rice(static_cast<unsigned>(gap)).Plain(player, 1);
        return Plain(static_cast<unsigned>(move), 6);
    }
    std::string Bytes() const { return bytes; }

private:
    std::string bytes;
    int used = 0;
};

std::optional<Book> Parsed(const std::string& bytes, std::string& damage) {
    return Book::Parse(bytes, damage);
}

} // namespace

// Every image of a position in the book gets the image of its move, and the book read back
// from its file's bytes gives the same, and the same bytes.
TEST(Book, GivesEachImageOfAPositionTheImageOfItsMove) {
    const std::vector<Entry> entries = RandomEntries(300);
    Book book;
    for (const Entry& entry : entries) book.Add(entry.Position, entry.Move);
    std::string damage;
    const std::optional<Book> read = Parsed(book.Bytes(), damage);
    ASSERT_TRUE(read.has_value()) << damage;
    EXPECT_EQ(read->Size(), book.Size());
    EXPECT_EQ(read->Bytes(), book.Bytes());
    std::mt19937_64 random(9);
    for (const Entry& entry : entries) {
        for (int k = 0; k < 4; ++k) {
            const int symmetry = static_cast<int>(random() % SymmetryCount);
            const Position image = ImageOf(entry.Position, symmetry);
            const std::optional<int> move = read->Move(image);
            ASSERT_TRUE(move.has_value());
            // The move may differ where the position is symmetric, but it leads to an image of
            // the position the entry's move leads to.
            EXPECT_EQ(Canonical(image.Play(*move)), Canonical(entry.Position.Play(entry.Move)));
        }
    }
    Position absent;
    absent = absent.Play(5).Play(6).Play(9);
    EXPECT_FALSE(read->Move(absent.Play(10)).has_value());
    // The second player's positions are never in the book.
    EXPECT_FALSE(read->Move(entries[1].Position.Play(entries[1].Move)).has_value());
}

// Bytes that are not a whole, valid book are refused with what is wrong with them, before
// anything is made for what they claim: a count of entries the file cannot hold is the
// count's fault, not the memory's.
TEST(Book, RefusesBytesThatAreNotAWholeBookSayingWhy) {
    Book book;
    for (const Entry& entry : RandomEntries(20)) book.Add(entry.Position, entry.Move);
    const std::string whole = book.Bytes();
    std::string damaged = whole;
    damaged[whole.size() / 2] ^= 0x10;
    // Cells 0 and 1, player 1's and player 2's, move 5; then cells 0 and 2 the same way.
    const std::string two = Bits().Entry(0, {{0, 0}, {0, 1}}, 5).Bytes();
    const std::string twoThenOther =
        Bits().Entry(0, {{0, 0}, {0, 1}}, 5).Entry(1, {{1, 1}}, 5).Bytes();
    // Cells 0 to 9, each player's in turn.
    Bits tenBits;
    tenBits.Rice(0).Rice(9);
    for (int cell = 0; cell < 10; ++cell) tenBits.Rice(0).Plain(cell % 2, 1);
    const std::string ten = tenBits.Plain(20, 6).Bytes();
    const struct {
        const char* what;
        std::string bytes, damage;
    } cases[] = {
        {"nothing", "", "it is 0 bytes long, shorter than a book's header"},
        {"a cut header", whole.substr(0, 10), "it is 10 bytes long, shorter than a book's header"},
        {"the mark of the book before", "GLMBOOK1" + whole.substr(8),
         "it does not begin as a book does"},
        {"the most entries in no bytes", BookFile(0xFFFFFFFF, ""),
         "it counts 4294967295 entries in 3 bytes"},
        {"a quarter of the most entries in no bytes", BookFile(0x40000000, ""),
         "it counts 1073741824 entries in 3 bytes"},
        {"one entry more than the bytes hold", BookFile(4, two + two.substr(0, 1)),
         "it counts 4 entries in 7 bytes"},
        {"a cut last entry", whole.substr(0, whole.size() - 1),
         "its checksum does not match its entries"},
        {"a changed byte", damaged, "its checksum does not match its entries"},
        {"a byte more", whole + "x", "its checksum does not match its entries"},
        {"three openings", BookFile(0, "", {3, 0, 1, 2}), "it names 3 openings"},
        {"an opening that is not its class's first cell", BookFile(0, "", {1, 2}),
         "its opening 1 is not a class's first cell"},
        {"openings out of order", BookFile(0, "", {2, 1, 0}),
         "its opening 2 is not a class's first cell"},
        {"a line longer than a game", BookFile(0, "", {1, 0}, 33),
         "its longest line of 33 moves is longer than a game"},
        {"an entry cut in its pieces", BookFile(1, ten.substr(0, 2)), "entry 1 is cut short"},
        {"an entry of more pieces than the cube",
         BookFile(1, Bits().Rice(0).Rice(64).Bytes() + std::string(40, '\0')),
         "entry 1 holds more pieces than the cube"},
        {"a piece past the cube's cells",
         BookFile(1, Bits().Entry(0, {{0, 0}, {63, 1}}, 5).Bytes()),
         "entry 1 has a piece past the cube's cells"},
        {"a first entry that drops pieces",
         BookFile(1, Bits().Entry(1, {{0, 0}, {0, 1}}, 5).Bytes()),
         "entry 1 drops more pieces than the entry before holds"},
        {"a byte after the last entry", BookFile(1, two + '\0'), "it goes on after its last entry"},
        {"bits past the last entry",
         BookFile(1, Bits().Entry(0, {{0, 0}, {0, 1}}, 5).Plain(1, 1).Bytes()),
         "it has bits set past its last entry"},
        {"a move on a taken cell", BookFile(1, Bits().Entry(0, {{0, 0}, {0, 1}}, 1).Bytes()),
         "entry 1's move is on a taken cell"},
        {"the second player to move", BookFile(1, Bits().Entry(0, {{0, 0}, {0, 0}}, 5).Bytes()),
         "entry 1 is not a position with the first player to move"},
        {"entries out of order",
         BookFile(2, Bits().Entry(0, {{0, 0}, {1, 1}}, 5).Entry(1, {{0, 1}}, 5).Bytes()),
         "entry 2 is out of order"},
        {"an entry twice",
         BookFile(2, Bits().Entry(0, {{0, 0}, {0, 1}}, 5).Entry(1, {{0, 1}}, 5).Bytes()),
         "entry 2 is out of order"},
        {"more bytes than any book", BookFile(0, std::string(LargestBookFile, '\0')),
         "it is 4194323 bytes long, longer than any book"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damage;
        EXPECT_FALSE(Parsed(c.bytes, damage).has_value());
        EXPECT_EQ(damage, c.damage);
    }
    // The same layouts whole and in order are books.
    for (const std::string& bytes : {BookFile(0, ""), BookFile(0, "", {2, 0, 1}), BookFile(1, two),
                                     BookFile(2, twoThenOther), BookFile(1, ten)}) {
        std::string damage;
        const std::optional<Book> read = Parsed(bytes, damage);
        ASSERT_TRUE(read.has_value()) << damage;
        EXPECT_EQ(read->Bytes(), bytes);
    }
}

// An opening stands for every image of its cell: a corner for the 16 cells on 7 lines, cell 1
// for the other 48; with both, every first move is one. The openings and the longest line
// are read back from the file, and a merge keeps the openings of both books and the longer
// line.
TEST(Book, OpeningsStandForEveryImageOfTheirCell) {
    Book book;
    book.AddOpening(63);
    EXPECT_EQ(book.Openings(), std::vector<int>{0});
    EXPECT_EQ(Count(book.OpeningCells()), 16);
    EXPECT_TRUE(book.OpeningCells() & CellBit(21));
    EXPECT_EQ(book.Move(Position{}), 0);
    Book other;
    other.AddOpening(2);
    other.SetLongest(17);
    EXPECT_EQ(Count(other.OpeningCells()), 48);
    book.SetLongest(12);
    book.Merge(other);
    EXPECT_EQ(book.Openings(), (std::vector<int>{0, 1}));
    EXPECT_EQ(book.OpeningCells(), ~CellMask{0});
    EXPECT_EQ(book.Longest(), 17);
    std::string damage;
    const std::optional<Book> read = Book::Parse(book.Bytes(), damage);
    ASSERT_TRUE(read.has_value()) << damage;
    EXPECT_EQ(read->Openings(), book.Openings());
    EXPECT_EQ(read->Longest(), 17);
}

// The first player completes a line when it can, else plays the book's move, else the threat
// search's; with none of them it has no proved move.
TEST(Book, ProvedMoveTakesALineThenTheBookThenTheThreats) {
    Book book;
    Position opening;
    book.Add(opening, 0);
    ThreatSearch threats(BookThreatBudget);
    EXPECT_EQ(ProvedMove(book, opening, threats), 0);

    Position three;
    for (int cell : {0, 16, 1, 17, 2, 40}) three = three.Play(cell);
    book.Add(three, 63);
    EXPECT_EQ(ProvedMove(book, three, threats), 3);

    Position twos;
    for (int cell : {1, 20, 2, 40, 4, 60, 8, 61}) twos = twos.Play(cell);
    EXPECT_EQ(ProvedMove(Book{}, twos, threats), 0);

    Position quiet;
    for (int cell : {0, 21}) quiet = quiet.Play(cell);
    EXPECT_FALSE(ProvedMove(book, quiet, threats).has_value());
}
