// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShippedBook.h"

#include <fstream>
#include <iterator>

// Returns a function that opens the file anew on each call and hands back its bytes, or no content
// and a reason.
engine::BookSource ShippedBook() {
    return [] {
        std::ifstream in(GLIMMORA_BOOK, std::ios::binary);
        if (!in) return engine::BookFile{GLIMMORA_BOOK, std::nullopt, "cannot be opened"};
        return engine::BookFile{
            GLIMMORA_BOOK,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            {}};
    };
}
