// SPDX-License-Identifier: GPL-3.0-or-later
// How long each side waits for the other, and the other limits of a connection.
#pragma once

#include <chrono>
#include <cstdint>

namespace protocol {

// The port a host listens on unless told another; /etc/services names none for it.
inline constexpr std::uint16_t DefaultPort = 46464;
// After this many joiners with a wrong code, the host stops listening.
inline constexpr int WrongCodesAllowed = 5;

struct Timeouts {
    // From the start of a connection to the connected socket.
    std::chrono::milliseconds Connect{10'000};
    // From the connected socket to the other side's Hello (and the host's Start).
    std::chrono::milliseconds Handshake{10'000};
    // The longest silence of a connected peer; a side that has sent nothing for a third of
    // it sends a heartbeat.
    std::chrono::milliseconds Heartbeat{30'000};
};

// The timeouts, all of them set to GLIMMORA_NETWORK_TIMEOUT_MS milliseconds when that
// variable holds a number from 1 to 600000 (for tests), else the usual ones.
Timeouts TimeoutsFromEnvironment();

} // namespace protocol
