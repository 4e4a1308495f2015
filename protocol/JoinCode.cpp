// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/JoinCode.h"

#include <random>

namespace protocol {

namespace {

// Turns random bytes into a base32 code, groups it for display, and brings typed text back to the
// plain form from which the key text is made.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

} // namespace

std::string JoinCodeOf(const JoinCodeBits& bits) {
    std::string code;
    unsigned buffer = 0;
    int held = 0;
    for (std::uint8_t byte : bits) {
        // Bytes FF 00 give 31 ('7') with 3 bits held, then 28 ('4') with 6 held, reduced to 1. The
        // mask drops bits already used, and 10 bytes come out even, with no padding.
        buffer = buffer << 8 | byte;
        held += 8;
        while (held >= 5) {
            held -= 5;
            code += Alphabet[(buffer >> held) & 31];
        }
    }
    return code;
}

std::string NewJoinCode() {
    std::random_device chance;
    std::uniform_int_distribution<int> byte(0, 255);
    JoinCodeBits bits{};
    for (std::uint8_t& each : bits) each = static_cast<std::uint8_t>(byte(chance));
    return JoinCodeOf(bits);
}

std::string GroupedJoinCode(std::string_view code) {
    std::string grouped;
    for (std::size_t at = 0; at < code.size(); at += 4) {
        if (at > 0) grouped += ' ';
        grouped += code.substr(at, 4);
    }
    return grouped;
}

std::optional<std::string> ReadJoinCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (Alphabet.find(c) == std::string_view::npos) return std::nullopt;
        code += c;
    }
    if (code.size() != JoinCodeLength) return std::nullopt;
    return code;
}

std::string KeyMaterial(std::string_view code) {
    // The code goes in as given, so both sides must pass the plain form; a grouped code would make
    // a different text.
    return "glimmora join code 1:" + std::string(code);
}

} // namespace protocol
