// SPDX-License-Identifier: GPL-3.0-or-later
// The other side of a game over the network as the window tests play it, on the loopback
// address: our own client, which sends whatever a test tells it and keeps what arrives, and
// the window hosting the game it joins.
#pragma once

#include "EnvironmentVariable.h"
#include "WindowFixture.h"
#include "protocol/Frames.h"
#include "protocol/Message.h"
#include "vcl/NetworkLink.h"

#include <QTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Every timeout of the connection, shortened so that a test waits for it briefly.
constexpr int TimeoutMs = 1500;
// The longest any wait of these tests takes: a hang fails instead.
constexpr int PatienceMs = 8000;

// A message as it travels, in its frame.
std::string Wire(const protocol::Message& message);
protocol::Hello AHello(const std::string& name, int version = protocol::Version);

class Client {
public:
    Client(std::uint16_t port, const std::string& code, const char* host = "127.0.0.1");
    void Send(const std::string& bytes) { link->Send(bytes); }
    bool WaitConnected();
    bool WaitLost();
    // Waits for a message of this kind; the messages before it are kept too.
    template <class Kind> bool WaitFor() {
        return QTest::qWaitFor([&] { return Count<Kind>() > 0; }, PatienceMs);
    }
    // How many messages of this kind arrived.
    template <class Kind> int Count() const {
        int count = 0;
        for (const protocol::Message& message : received)
            count += std::holds_alternative<Kind>(message) ? 1 : 0;
        return count;
    }
    // The last message of this kind; it must have arrived.
    template <class Kind> Kind Last() const {
        for (auto message = received.rbegin(); message != received.rend(); ++message)
            if (const Kind* found = std::get_if<Kind>(&*message)) return *found;
        ADD_FAILURE() << "no such message arrived";
        return {};
    }
    // Ends the connection at once, without a goodbye.
    void Cut() { link.reset(); }
    // Sends heartbeats from now on, as the program does, so that the host keeps listening.
    void KeepTalking();

    bool connected = false;
    std::string lost;
    std::vector<protocol::Message> received;

private:
    void Read();
    protocol::FrameReader reader;
    std::unique_ptr<TNetworkLink> link;
};

// The window hosts a game over the network as "Hostess", playing first.
class HostingWindow : public WindowFixture {
protected:
    void SetUp() override;

    // A client greeted as the joiner "Mallory", in the game the host began, with the host's
    // first move made on cell 0.
    std::unique_ptr<Client> JoinedClient();
    bool WaitForError();

    EnvironmentVariable timeouts{"GLIMMORA_NETWORK_TIMEOUT_MS", std::to_string(TimeoutMs)};
    std::uint16_t port = 0;
    std::string code;
};
