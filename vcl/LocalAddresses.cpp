// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/LocalAddresses.h"

#include "vcl/internal/QtBridge.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>

// Lists this machine's addresses and picks those worth telling another player. LocalAddresses
// turns each interface entry into plain data, and AddressesToTell filters and sorts that data
// without asking the system anything. Usable addresses go into one of two lists, and the loopback
// list is returned only when the other stayed empty.
std::vector<std::string> AddressesToTell(const std::vector<TInterfaceAddress>& addresses) {
    std::vector<std::string> told;
    std::vector<std::string> loopback;
    for (const TInterfaceAddress& entry : addresses) {
        const QHostAddress address(ToQString(entry.Address));
        // Text that is no valid address parses to a null address and is dropped here.
        if (!entry.InterfaceUp || address.isNull() || address.isLinkLocal()) continue;
        const std::string text = address.protocol() == QAbstractSocket::IPv6Protocol
                                     ? "[" + FromQString(address.toString()) + "]"
                                     : FromQString(address.toString());
        std::vector<std::string>& list = entry.Loopback || address.isLoopback() ? loopback : told;
        if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
    }
    return told.empty() ? loopback : told;
}

std::vector<std::string> LocalAddresses() {
    std::vector<TInterfaceAddress> addresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        // An interface counts as up only when it is both enabled and running.
        const auto flags = interface.flags();
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            addresses.push_back({FromQString(entry.ip().toString()),
                                 flags.testFlag(QNetworkInterface::IsUp) &&
                                     flags.testFlag(QNetworkInterface::IsRunning),
                                 flags.testFlag(QNetworkInterface::IsLoopBack)});
    }
    return AddressesToTell(addresses);
}
