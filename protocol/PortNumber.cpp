// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/PortNumber.h"

#include <charconv>

namespace protocol {

// Reads a typed port by letting from_chars convert the text and accepting the number only when
// nothing is left over.
std::optional<std::uint16_t> ReadPortNumber(std::string_view text) {
    unsigned port = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // "80x" stops short of the end, 70000 is past the range, and a number too large for unsigned
    // arrives as an error.
    if (error != std::errc{} || end != text.data() + text.size() || port > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

} // namespace protocol
