// SPDX-License-Identifier: GPL-3.0-or-later
// The encrypted connections of a game over the network: TLS 1.2 with a pre-shared key and an
// ephemeral key exchange, over TCP on IPv4 or IPv6. The key is the SHA-256 digest of a secret
// text both sides know; no certificate is used. Every handler is called on the window's
// thread through the application's dispatch; a handler may destroy the link or the host.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct TLinkHandlers {
    // The encrypted channel is up (a joined link only: a host's links come up before they are
    // handed over).
    std::function<void()> Connected;
    // Bytes arrived, in pieces of any size.
    std::function<void(const std::string& bytes)> Received;
    // The connection failed, ended or timed out, in the player's words; no handler is called
    // after it.
    std::function<void(const std::string& why)> Lost;
};

class TNetworkLink {
public:
    ~TNetworkLink();
    TNetworkLink(const TNetworkLink&) = delete;
    TNetworkLink& operator=(const TNetworkLink&) = delete;

    // Who handles what arrives from now on; bytes that came before are handed over soon.
    void SetHandlers(TLinkHandlers handlers);
    void Send(const std::string& bytes);
    // Ends the connection once what was sent has gone; no handler is called any more.
    void Close();
    // Unless this is called again before `within` has passed, the link ends with Lost(why).
    void Deadline(std::chrono::milliseconds within, std::string why);
    // Whenever nothing has been sent for `every`, these bytes are.
    void KeepAlive(std::chrono::milliseconds every, std::string bytes);
    // The other side's address, as the player would type it.
    std::string PeerAddress() const;

    struct Impl;

private:
    friend class TNetworkHost;
    friend std::unique_ptr<TNetworkLink> JoinGame(const std::string&, std::uint16_t,
                                                  const std::string&, std::chrono::milliseconds,
                                                  std::chrono::milliseconds, TLinkHandlers);
    explicit TNetworkLink(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

// Why this system cannot make the encrypted connection (its TLS backend lacks pre-shared keys),
// in the player's words; empty when it can.
std::string NetworkTrouble();

// Connects to a host (an address, [an IPv6 address] or a name) and port with the key of the
// secret text; the connection, and then the encrypted channel, each have their time limit.
std::unique_ptr<TNetworkLink> JoinGame(const std::string& host, std::uint16_t port,
                                       const std::string& secret,
                                       std::chrono::milliseconds connectTimeout,
                                       std::chrono::milliseconds handshakeTimeout,
                                       TLinkHandlers handlers);

class TNetworkHost {
public:
    struct Handlers {
        // A joiner with the key: its encrypted link, whose handlers the taker sets.
        std::function<void(std::unique_ptr<TNetworkLink> link)> Joined;
        // The host stopped listening, in the player's words (too many wrong codes); the host
        // may not be destroyed here.
        std::function<void(const std::string& why)> Stopped;
    };

    // Listens on every address at the port (0: one the system chooses) for joiners with the
    // key of the secret text, each with a time limit for its encrypted channel; stops after
    // `wrongCodes` failed ones. Throws std::runtime_error, in the player's words, when it
    // cannot listen.
    TNetworkHost(std::uint16_t port, const std::string& secret,
                 std::chrono::milliseconds handshakeTimeout, int wrongCodes, Handlers handlers);
    ~TNetworkHost();
    TNetworkHost(const TNetworkHost&) = delete;
    TNetworkHost& operator=(const TNetworkHost&) = delete;

    std::uint16_t Port() const;
    // It listens still: it has not stopped for wrong codes.
    bool Listening() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};
