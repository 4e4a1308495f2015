// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetworkClient.h"

#include "app/NetworkGame.h"
#include "protocol/JoinCode.h"
#include "protocol/MessageCodec.h"

#include <chrono>

// Plays both ends of a network game: a client that joins by code, and a window that hosts. Bytes
// from the link pass through the frame reader into the list of received messages, which the waits
// poll while Qt's event loop runs. JoinedClient uses the port and code that SetUp stored.
std::string Wire(const protocol::Message& message) {
    return protocol::Framed(protocol::Encode(message));
}

protocol::Hello AHello(const std::string& name, int version) {
    return {protocol::ProgramName, version, name, 3};
}

Client::Client(std::uint16_t port, const std::string& code, const char* host) {
    // Text that does not read as a join code is used as it stands, so the join is still tried.
    link = JoinGame(host, port, protocol::KeyMaterial(protocol::ReadJoinCode(code).value_or(code)),
                    std::chrono::milliseconds(TimeoutMs), std::chrono::milliseconds(TimeoutMs),
                    {[this] { connected = true; },
                     [this](const std::string& bytes) {
                         reader.Add(bytes);
                         Read();
                     },
                     [this](const std::string& why) { lost = why; }});
}

bool Client::WaitConnected() {
    (void)QTest::qWaitFor([&] { return connected || !lost.empty(); }, PatienceMs);
    // A loss fails the test with its reason; running out of patience only returns false.
    EXPECT_EQ(lost, "");
    return connected;
}

bool Client::WaitLost() {
    return QTest::qWaitFor([&] { return !lost.empty(); }, PatienceMs);
}

void Client::KeepTalking() {
    // With 1500 ms this is a heartbeat every 500 ms.
    link->KeepAlive(std::chrono::milliseconds(TimeoutMs / 3), Wire(protocol::Heartbeat{}));
}

void Client::Read() {
    // One delivery may complete several frames or none; payloads that do not decode are dropped.
    while (const std::optional<std::string> payload = reader.Next())
        if (const protocol::Decoded decoded = protocol::Decode(*payload); decoded.Message)
            received.push_back(*decoded.Message);
}

void HostingWindow::SetUp() {
    WindowFixture::SetUp();
    MainWindow->SetNameBoxText(Player::First, "Hostess");
    auto game = TNetworkGame::Host(MainWindow->Play(), *MainWindow, 0, Player::First);
    // Read before the move below gives the game away.
    port = game->Port();
    code = game->Code();
    MainWindow->PlayOverNetwork(std::move(game));
}

std::unique_ptr<Client> HostingWindow::JoinedClient() {
    auto client = std::make_unique<Client>(port, code);
    EXPECT_TRUE(client->WaitConnected());
    client->Send(Wire(AHello("Mallory")));
    EXPECT_TRUE(client->WaitFor<protocol::Start>());
    EXPECT_TRUE(QTest::qWaitFor([] { return MainWindow->Play().RemotePlayerSeat().has_value(); },
                                PatienceMs));
    PressCentre(0);
    EXPECT_TRUE(client->WaitFor<protocol::Move>());
    return client;
}

bool HostingWindow::WaitForError() {
    return QTest::qWaitFor([&] { return !errors.empty(); }, PatienceMs);
}
