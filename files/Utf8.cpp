// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Utf8.h"

std::optional<TUtf8Character> FirstUtf8Character(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto byte = [text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return TUtf8Character{lead, 1};
    // The lead byte gives the length and the range of the second byte, which rules out
    // overlong forms (after E0, F0), surrogates (after ED) and code points past U+10FFFF
    // (after F4).
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return std::nullopt;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    return TUtf8Character{codePoint, length};
}
