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
// checksum of the entries, the entries.
std::string BookFile(std::uint32_t count, const std::string& entries) {
    std::uint32_t hash = 2166136261u;
    for (char c : entries) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    std::string file = "GLMBOOK1";
    PutU32(file, count);
    PutU32(file, hash);
    return file + entries;
}

// One entry: the taken cells, one bit for each in cell order (set for player 1's), the move.
std::string EntryBytes(CellMask first, CellMask second, int move, unsigned padding = 0) {
    std::string entry;
    const CellMask taken = first | second;
    for (int i = 0; i < 8; ++i) entry += static_cast<char>(taken >> (8 * i) & 0xFF);
    unsigned bits = 0, count = 0;
    for (CellMask cells = taken; cells != 0; cells &= cells - 1) {
        bits |= ((first & cells & -cells) != 0) << count;
        if (++count == 8) {
            entry += static_cast<char>(bits);
            bits = count = 0;
        }
    }
    if (count != 0) entry += static_cast<char>(bits | padding << count);
    return entry + static_cast<char>(move);
}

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
    // Cells 0 and 1, player 1's and player 2's; cells 0 to 9, each player's in turn.
    const std::string two = EntryBytes(1, 2, 5);
    const std::string ten = EntryBytes(0x2AA, 0x155, 20);
    const struct {
        const char* what;
        std::string bytes, damage;
    } cases[] = {
        {"nothing", "", "it is 0 bytes long, shorter than a book's header"},
        {"a cut header", whole.substr(0, 10), "it is 10 bytes long, shorter than a book's header"},
        {"another mark", "GLMBOOK2" + whole.substr(8), "it does not begin as a book does"},
        {"the most entries in no bytes", BookFile(0xFFFFFFFF, ""),
         "it counts 4294967295 entries in 0 bytes"},
        {"a quarter of the most entries in no bytes", BookFile(0x40000000, ""),
         "it counts 1073741824 entries in 0 bytes"},
        {"one entry more than the bytes hold", BookFile(3, two + two.substr(0, 8) + "x"),
         "it counts 3 entries in 19 bytes"},
        {"a cut last entry", whole.substr(0, whole.size() - 1),
         "its checksum does not match its entries"},
        {"a changed byte", damaged, "its checksum does not match its entries"},
        {"a byte more", whole + "x", "its checksum does not match its entries"},
        {"an entry cut in its pieces", BookFile(1, ten.substr(0, 9)), "entry 1 is cut short"},
        {"a byte after the last entry", BookFile(1, two + "x"), "it goes on after its last entry"},
        {"a move outside the cube", BookFile(1, EntryBytes(1, 2, 64)),
         "entry 1's move is cell 64, outside the cube"},
        {"the last move of all", BookFile(1, EntryBytes(1, 2, 255)),
         "entry 1's move is cell 255, outside the cube"},
        {"a move on a taken cell", BookFile(1, EntryBytes(1, 2, 1)),
         "entry 1's move is on a taken cell"},
        {"the second player to move", BookFile(1, EntryBytes(1, 0, 5)),
         "entry 1 is not a position with the first player to move"},
        {"bits past the pieces", BookFile(1, EntryBytes(1, 2, 5, 1)),
         "entry 1 has bits set past its pieces"},
        {"bits past ten pieces", BookFile(1, EntryBytes(0x2AA, 0x155, 20, 1)),
         "entry 1 has bits set past its pieces"},
        {"entries out of order", BookFile(2, EntryBytes(2, 4, 5) + two), "entry 2 is out of order"},
        {"an entry twice", BookFile(2, two + two), "entry 2 is out of order"},
        {"more bytes than any book", BookFile(0, std::string(LargestBookFile, '\0')),
         "it is 4194320 bytes long, longer than any book"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damage;
        EXPECT_FALSE(Parsed(c.bytes, damage).has_value());
        EXPECT_EQ(damage, c.damage);
    }
    // The same layouts whole and in order are books.
    for (const std::string& bytes : {BookFile(0, ""), BookFile(1, two),
                                     BookFile(2, two + EntryBytes(2, 4, 5)), BookFile(1, ten)}) {
        std::string damage;
        const std::optional<Book> read = Parsed(bytes, damage);
        ASSERT_TRUE(read.has_value()) << damage;
        EXPECT_EQ(read->Bytes(), bytes);
    }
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
