// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses a host tells the other player: those of interfaces that are up, without
// link-local ones, IPv6 in brackets, each once, and the loopback ones only when there is no
// other.
#include "vcl/LocalAddresses.h"

#include <gtest/gtest.h>

TEST(LocalAddresses, OnlyTheAddressesWorthTellingAreTold) {
    const struct {
        const char* What;
        std::vector<TInterfaceAddress> Addresses;
        std::vector<std::string> Told;
    } table[] = {
        {"nothing", {}, {}},
        {"loopback alone",
         {{"127.0.0.1", true, true}, {"::1", true, true}},
         {"127.0.0.1", "[::1]"}},
        {"loopback beside another",
         {{"127.0.0.1", true, true}, {"192.0.2.7", true, false}, {"::1", true, true}},
         {"192.0.2.7"}},
        {"link-local and down",
         {{"169.254.10.1", true, false},
          {"fe80::1%eth0", true, false},
          {"198.51.100.3", false, false},
          {"2001:db8::7", true, false}},
         {"[2001:db8::7]"}},
        {"twice, and in the order listed",
         {{"2001:db8::7", true, false}, {"192.0.2.7", true, false}, {"192.0.2.7", true, false}},
         {"[2001:db8::7]", "192.0.2.7"}},
        {"no address", {{"", true, false}, {"not an address", true, false}}, {}},
    };
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.What);
        EXPECT_EQ(AddressesToTell(entry.Addresses), entry.Told);
    }
}

// This machine has an address to tell, and each is one another machine could type.
TEST(LocalAddresses, ThisMachineHasOne) {
    const std::vector<std::string> told = LocalAddresses();
    ASSERT_FALSE(told.empty());
    for (const std::string& address : told) EXPECT_EQ(address.find('%'), std::string::npos);
}
