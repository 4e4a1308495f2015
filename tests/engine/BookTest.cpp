// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: its moves for every symmetric image of a position, its file, and the
// first player's proved move.
#include "engine/Book.h"
#include "RandomGames.h"
#include "engine/Symmetry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A folder of its own for one test, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device random;
        path = std::filesystem::temp_directory_path() /
               ("glimmora-book-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directory(path);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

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

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// Every image of a position in the book gets the image of its move, and the book read back
// from its file gives the same.
TEST(Book, GivesEachImageOfAPositionTheImageOfItsMove) {
    const std::vector<Entry> entries = RandomEntries(300);
    Book book;
    for (const Entry& entry : entries) book.Add(entry.Position, entry.Move);
    TemporaryFolder folder;
    ASSERT_TRUE(book.Write(folder.File("book")));
    const std::optional<Book> read = Book::Read(folder.File("book"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Size(), book.Size());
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

// A file that is missing, empty, cut short, damaged or longer than its entries is no book.
TEST(Book, RefusesFilesThatAreNotWholeBooks) {
    Book book;
    for (const Entry& entry : RandomEntries(20)) book.Add(entry.Position, entry.Move);
    TemporaryFolder folder;
    const std::string path = folder.File("book");
    ASSERT_TRUE(book.Write(path));
    const std::string whole = Bytes(path);
    ASSERT_TRUE(Book::Read(path).has_value());

    EXPECT_FALSE(Book::Read(folder.File("missing")).has_value());
    std::string damaged = whole;
    damaged[whole.size() / 2] ^= 0x10;
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 10), whole.substr(0, whole.size() - 1), damaged,
          whole + "x", "GLMBOOK2" + whole.substr(8)}) {
        SCOPED_TRACE(bytes.size());
        Put(path, bytes);
        EXPECT_FALSE(Book::Read(path).has_value());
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
