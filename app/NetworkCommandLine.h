// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's game over the network: --host[=PORT], with --second for a host that
// plays second, or --join HOST:PORT with --code CODE; read before the window system starts,
// begun once the window is there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TMainWindow;

struct NetworkOptions {
    bool Host = false;
    // The host plays second, the joiner first.
    bool Second = false;
    // The port to listen on or connect to; 0 lets a host's system choose one.
    std::uint16_t Port = 0;
    // Where to join, as given: an address, [an IPv6 address] or a name.
    std::optional<std::string> JoinAt;
    std::optional<std::string> Code;
};

// Reads the network option at argv[i], with its value from argv[i + 1] where it takes one
// (advancing i past it); false when argv[i] is no network option. A wrong value is said on
// standard error and throws std::invalid_argument.
bool ReadNetworkOption(int argc, char** argv, int& i, NetworkOptions& options);
// The options together make sense; else says why on standard error and returns false.
bool NetworkOptionsAgree(const NetworkOptions& options);

// Hosts or joins the game the options ask for in the window; a host prints its port and its
// join code on standard output. Throws std::runtime_error in the player's words when it
// cannot.
void StartNetworkGame(TMainWindow& window, const NetworkOptions& options);
