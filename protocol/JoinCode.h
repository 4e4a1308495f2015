// SPDX-License-Identifier: GPL-3.0-or-later
// The join code: 16 characters of base32 (A to Z and 2 to 7), 80 bits, which the host shows
// and the joiner types; the key of the encrypted channel is derived from it. It is shown in
// groups of four and read back with any case and any spaces or dashes between the groups.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

inline constexpr std::size_t JoinCodeLength = 16;
// The bytes of chance a code holds: 16 characters of 5 bits.
using JoinCodeBits = std::array<std::uint8_t, JoinCodeLength * 5 / 8>;

// The code of these bits, in its plain form: 16 characters, no spaces.
std::string JoinCodeOf(const JoinCodeBits& bits);
// A new code from the system's source of chance.
std::string NewJoinCode();
// The plain form in groups of four: "ABCD EFGH IJKL MNOP".
std::string GroupedJoinCode(std::string_view code);
// The plain form of what a player typed; none when it is not a code.
std::optional<std::string> ReadJoinCode(std::string_view typed);
// The text the channel's key is the SHA-256 digest of.
std::string KeyMaterial(std::string_view code);

} // namespace protocol
