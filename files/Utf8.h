// SPDX-License-Identifier: GPL-3.0-or-later
// Reading UTF-8 one character at a time, strictly: only the well-formed sequences (no
// overlong forms, no surrogates, nothing above U+10FFFF) count as characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

struct TUtf8Character {
    char32_t CodePoint;
    // The bytes its sequence takes.
    std::size_t Length;
};

// The character whose UTF-8 sequence begins the text; nothing when its first bytes form none.
std::optional<TUtf8Character> FirstUtf8Character(std::string_view text);
