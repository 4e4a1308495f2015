// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/Timeouts.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace protocol {

// Lets one environment variable replace all three timeouts; without it, or with a value that is
// refused, the defaults written in Timeouts hold.
Timeouts TimeoutsFromEnvironment() {
    const char* value = std::getenv("GLIMMORA_NETWORK_TIMEOUT_MS");
    if (!value) return {};
    const std::string_view text = value;
    long milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    // An empty value is an error to from_chars, and "500ms" stops before the end.
    if (error != std::errc{} || end != text.data() + text.size() || milliseconds < 1 ||
        milliseconds > 600'000)
        return {};
    const std::chrono::milliseconds each{milliseconds};
    return {each, each, each};
}

} // namespace protocol
