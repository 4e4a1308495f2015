// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: for positions of the first player's proved win in which its threat
// search alone would not find the way, the move to play. Positions are kept in their
// canonical form, so one entry serves every symmetric image.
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
    // Adds the move to play in a position (replacing any move it had).
    void Add(const Position& position, int move);
    // The move the book holds for a position, in the position's own cells.
    std::optional<int> Move(const Position& position) const;
    std::size_t Size() const { return entries.size(); }

    // The book as its file holds it.
    std::string Bytes() const;
    // The book a file's bytes hold; none when they are not a whole, valid book, and then
    // `damage` says what is wrong ("its checksum does not match its entries"). Everything is
    // checked before it is trusted: nothing is made for a count the bytes cannot hold.
    static std::optional<Book> Parse(std::string_view file, std::string& damage);
    // The entries of another book join these.
    void Merge(const Book& other);

private:
    struct Entry {
        CellMask First, Second;
        std::uint8_t Move;
    };
    // Sorted by position.
    std::vector<Entry> entries;
};

// The first player's move in a position of its proved win: a line it completes, the book's
// move, or the first move of the threat search's win. `threats` is a search with
// BookThreatBudget that keeps nothing between questions, so that the answer depends on the
// position alone.
std::optional<int> ProvedMove(const Book& book, const Position& position, ThreatSearch& threats);

} // namespace engine
