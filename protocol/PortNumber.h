// SPDX-License-Identifier: GPL-3.0-or-later
// A port number as a player types it, on the command line or in the dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace protocol {

// The port the text names: decimal digits only, 0 to 65535; none for anything else.
std::optional<std::uint16_t> ReadPortNumber(std::string_view text);

} // namespace protocol
