// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookClaiming.h"

// Hashes the two zero bytes of the body with 32-bit FNV-1a, then puts the mark, count and hash
// before them.
std::string BookClaiming(std::uint32_t count) {
    const std::string body(2, '\0');
    std::uint32_t hash = 2166136261u;
    for (char c : body) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    std::string file = "GLMBOOK2";
    // Low byte first: a count of 258 becomes the bytes 2, 1, 0, 0.
    for (std::uint32_t value : {count, hash})
        for (int i = 0; i < 4; ++i) file += static_cast<char>(value >> (8 * i) & 0xFF);
    return file + body;
}
