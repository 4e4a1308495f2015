// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: the first player's opening moves it proves to win, one of each class of
// cells equal under the cube's symmetries, and for positions of those wins in which the
// first player's threat search alone would not find the way, the move to play. Positions are
// kept in their canonical form, so one entry serves every symmetric image.
#pragma once

#include "engine/Position.h"
#include "engine/ThreatSearch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The book's file name, found where the game's pictures are.
inline constexpr const char* BookFileName = "glimmora.book";

// No real book comes near this; a bigger file is not one, and whoever reads a book's file
// reads no more.
inline constexpr std::size_t LargestBookFile = 4 << 20;

// How far the first player's threat search looks in a position the book leaves to it.
inline constexpr std::uint64_t BookThreatBudget = 500'000;

class Book {
public:
    // Adds the move to play in a position (replacing any move it had); the empty cube's moves
    // are its openings.
    void Add(const Position& position, int move);
    // The move the book holds for a position, in the position's own cells; for the empty cube
    // its first opening.
    std::optional<int> Move(const Position& position) const;
    std::size_t Size() const { return entries.size(); }

    // The book proves the first player's win after its opening on a cell and on every image
    // of it. Openings are kept as the lowest cell of their class, in cell order.
    void AddOpening(int cell);
    const std::vector<int>& Openings() const { return openings; }
    // The cells the book proves as openings: every image of its openings.
    CellMask OpeningCells() const;

    // The most moves of the first player's in a line of the book's strategy, from the empty
    // cube until it completes a line; 0 when the book does not say.
    int Longest() const { return longest; }
    void SetLongest(int moves) { longest = moves; }

    // The book as its file holds it.
    std::string Bytes() const;
    // The book a file's bytes hold; none when they are not a whole, valid book, and then
    // `damage` says what is wrong ("its checksum does not match its entries"). Everything is
    // checked before it is trusted: nothing is made for a count the bytes cannot hold.
    static std::optional<Book> Parse(std::string_view file, std::string& damage);
    // The entries and openings of another book join these; the longer line is kept.
    void Merge(const Book& other);

private:
    struct Entry {
        CellMask First, Second;
        std::uint8_t Move;
    };
    // The order of entries: by their pieces in cell order, each a cell and its player,
    // compared one after another, as the file lists them.
    static bool Before(const Entry& a, const Entry& b);

    std::vector<Entry> entries;
    std::vector<int> openings;
    int longest = 0;
};

// The first player's move in a position of its proved win: a line it completes, the book's
// move, or the first move of the threat search's win. `threats` is a search with
// BookThreatBudget that keeps nothing between questions, so that the answer depends on the
// position alone.
std::optional<int> ProvedMove(const Book& book, const Position& position, ThreatSearch& threats);

} // namespace engine
