// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NetworkCommandLine.h"

#include "app/MainWindow.h"
#include "protocol/PortNumber.h"
#include "protocol/Timeouts.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace {

// Turns the network options of the command line into a running game in three steps that must keep
// their order: ReadNetworkOption for each argument, NetworkOptionsAgree once all are read,
// StartNetworkGame when the window exists. NetworkOptions carries the result from step to step. A
// malformed value ends in an exception, a bad combination in false, both with a message on
// standard error. The last step reads the join code unchecked, relying on the second having
// passed.
[[noreturn]] void Wrong(const std::string& what) {
    std::fprintf(stderr, "glimmora: %s\n", what.c_str());
    throw std::invalid_argument(what);
}

std::uint16_t PortOf(std::string_view text, bool zeroAllowed) {
    const std::optional<std::uint16_t> port = protocol::ReadPortNumber(text);
    if (!port || (*port == 0 && !zeroAllowed))
        Wrong("\"" + std::string(text) + "\" is no port number");
    return *port;
}

// HOST:PORT, with an IPv6 address in brackets.
void ReadJoinAt(std::string_view text, NetworkOptions& options) {
    // The last colon splits, so "[a::b]:4000" gives "[a::b]" and "4000". Without brackets
    // "a::b:4000" leaves a host with colons in it, which is refused below.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        Wrong("--join needs HOST:PORT, not \"" + std::string(text) + "\"");
    std::string_view host = text.substr(0, colon);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']')
            Wrong("\"" + std::string(text) + "\" has no address in brackets");
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        Wrong("an IPv6 address goes in brackets: [" + std::string(host) + "]:PORT");
    }
    options.JoinAt = std::string(host);
    options.Port = PortOf(text.substr(colon + 1), false);
}

} // namespace

bool ReadNetworkOption(int argc, char** argv, int& i, NetworkOptions& options) {
    const std::string_view argument = argv[i];
    const auto value = [&]() -> std::string_view {
        if (i + 1 >= argc) Wrong(std::string(argument) + " needs a value");
        // Leaves i on the value, so the caller's own step to the next argument passes over it.
        return argv[++i];
    };
    if (argument == "--host") {
        options.Host = true;
        options.Port = protocol::DefaultPort;
    } else if (argument.starts_with("--host=")) {
        options.Host = true;
        options.Port = PortOf(argument.substr(7), true);
    } else if (argument == "--second") {
        options.Second = true;
    } else if (argument == "--join") {
        ReadJoinAt(value(), options);
    } else if (argument == "--code") {
        options.Code = std::string(value());
    } else {
        return false;
    }
    return true;
}

bool NetworkOptionsAgree(const NetworkOptions& options) {
    // The first rule broken is the one reported: --join with --second but no code complains about
    // the code.
    const char* wrong = options.Host && options.JoinAt    ? "--host and --join do not go together"
                        : options.JoinAt && !options.Code ? "--join needs --code CODE"
                        : options.Code && !options.JoinAt ? "--code goes with --join HOST:PORT"
                        : options.Second && !options.Host ? "--second goes with --host"
                                                          : nullptr;
    if (wrong) std::fprintf(stderr, "glimmora: %s\n", wrong);
    return !wrong;
}

void StartNetworkGame(TMainWindow& window, const NetworkOptions& options) {
    if (options.Host) {
        auto game = TNetworkGame::Host(window.Play(), window, options.Port,
                                       options.Second ? Player::Second : Player::First);
        std::printf("port %u\ncode %s\n", static_cast<unsigned>(game->Port()),
                    game->Code().c_str());
        // Output into a pipe is buffered, so a program waiting for the port and code would not see
        // them without this. They are printed before the move below, which leaves game empty.
        std::fflush(stdout);
        window.PlayOverNetwork(std::move(game));
    } else if (options.JoinAt) {
        window.PlayOverNetwork(TNetworkGame::Join(window.Play(), window, *options.JoinAt,
                                                  options.Port, *options.Code));
    }
}
