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
#include <vector>

namespace engine {

// The book's file name, found where the game's pictures are.
inline constexpr const char* BookFileName = "glimmora.book";

// How far the first player's threat search looks in a position the book leaves to it.
inline constexpr std::uint64_t BookThreatBudget = 500'000;

class Book {
public:
    // Adds the move to play in a position (replacing any move it had).
    void Add(const Position& position, int move);
    // The move the book holds for a position, in the position's own cells.
    std::optional<int> Move(const Position& position) const;
    std::size_t Size() const { return entries.size(); }

    // Writes the book to a file; false when the file cannot be written whole.
    bool Write(const std::string& path) const;
    // Reads a book file; none when it cannot be read or is not a whole, valid book.
    static std::optional<Book> Read(const std::string& path);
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
