// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses at which another machine may reach this one, to tell another player.
#pragma once

#include <string>
#include <vector>

// An address of one of this machine's network interfaces, as the system lists it.
struct TInterfaceAddress {
    // IPv4 or IPv6, in its usual text.
    std::string Address;
    bool InterfaceUp = false;
    bool Loopback = false;
};

// The addresses worth telling, in the order given, each once: those of interfaces that are
// up, but for link-local ones (of no use beyond the link, and in need of a scope); the
// loopback addresses only when there is no other. An IPv6 address is in brackets, as it is
// typed before a port.
std::vector<std::string> AddressesToTell(const std::vector<TInterfaceAddress>& addresses);

// The addresses of this machine's interfaces, as AddressesToTell gives them.
std::vector<std::string> LocalAddresses();
