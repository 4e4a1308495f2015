// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/NetworkLink.h"

#include "vcl/Application.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace {

// The identity a joiner names; there is one key per game, so it only says who speaks.
constexpr const char* Identity = "glimmora";

// TLS 1.2 with the pre-shared key and an ephemeral elliptic-curve exchange, the strongest
// suite first; no certificate on either side.
QSslConfiguration Configuration() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The suites below do not exist in TLS 1.3, so the protocol is fixed to the version that has
    // them.
    configuration.setProtocol(QSsl::TlsV1_2);
    // There is no certificate to verify; each side shows instead that it knows the key.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    QList<QSslCipher> ciphers;
    for (const char* name : {"ECDHE-PSK-CHACHA20-POLY1305", "ECDHE-PSK-AES256-CBC-SHA384",
                             "ECDHE-PSK-AES128-CBC-SHA256"}) {
        const QSslCipher cipher(QString::fromLatin1(name));
        // A suite the TLS backend does not know gives a null cipher and is left out; the rest keep
        // their order of preference.
        if (!cipher.isNull()) ciphers.append(cipher);
    }
    configuration.setCiphers(ciphers);
    return configuration;
}

// The digest is 32 bytes long whatever the length of the secret. Both sides must hash exactly the
// same bytes: one letter in another case gives another key, and the handshake fails.
QByteArray KeyOf(const std::string& secret) {
    return QCryptographicHash::hash(QByteArray::fromStdString(secret), QCryptographicHash::Sha256);
}

// Runs the handler directly when there is no application object. Callers pass lambdas that capture
// their locals by reference, so the handler must have finished by the time this returns.
void Call(const std::function<void()>& handler) {
    if (Application)
        Application->Dispatch(handler);
    else
        handler();
}

// Qt's timers take an int, so a time must stay below about 24.8 days (2,147,483,647 ms).
int Milliseconds(std::chrono::milliseconds time) {
    return static_cast<int>(time.count());
}

} // namespace

// One socket and its deadline. Its handlers are called last in each slot, as they may destroy
// the link and with it this.
struct TNetworkLink::Impl {
    explicit Impl(QSslSocket* socket) : socket(socket) {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] { Lose(deadlineWhy); });
        QObject::connect(&idle, &QTimer::timeout, [this] { Write(idleBytes); });
        // The socket is the context of these connections, so disconnecting it in Release or the
        // destructor also keeps them from reaching a link that is gone.
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this] { Read(); });
        QObject::connect(socket, &QAbstractSocket::errorOccurred, socket,
                         [this](QAbstractSocket::SocketError error) { Failed(error); });
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this] {
            Lose(QCoreApplication::translate("TNetworkLink",
                                             "The other player closed the connection."));
        });
    }
    ~Impl() {
        if (!socket) return;
        // Signals are cut before the abort, which would otherwise report a loss from a link being
        // destroyed. deleteLater is needed because this may run inside one of the socket's own
        // signals.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }

    void Write(const QByteArray& bytes) {
        if (!socket) return;
        socket->write(bytes);
        // Each write restarts the idle time: with an interval of 5 s, bytes sent at 3 s move the
        // next keep-alive to 8 s. The interval is 0 until KeepAlive sets it.
        if (idle.interval() > 0) idle.start();
    }

    // The socket lives on by itself until what was sent has gone, or a little while.
    void Release() {
        lost = true;
        handlers = {};
        deadline.stop();
        idle.stop();
        if (!socket) return;
        // From here the link has no socket, so later writes do nothing and the destructor leaves
        // the closing socket alone.
        QSslSocket* closing = std::exchange(socket, nullptr);
        closing->disconnect();
        QObject::connect(closing, &QAbstractSocket::disconnected, closing, &QObject::deleteLater);
        // If the peer never completes the close, the socket is dropped after 2 s. As the timer's
        // context is the socket, it does not fire once the socket has been deleted.
        QTimer::singleShot(2000, closing, [closing] {
            closing->abort();
            closing->deleteLater();
        });
        // What was sent goes to the system now, should the program end before the loop runs.
        closing->flush();
        closing->disconnectFromHost();
    }

    void Read() {
        // Without a Received handler the bytes stay in the socket's buffer until SetHandlers asks
        // for another read.
        if (!socket || !handlers.Received) return;
        const QByteArray bytes = socket->readAll();
        if (bytes.isEmpty()) return;
        // A copy, because the handler may replace the handlers or destroy the link while it runs.
        const auto received = handlers.Received;
        Call([&] { received(bytes.toStdString()); });
    }

    void Failed(QAbstractSocket::SocketError error) {
        // The socket also reports a disconnection in this case; the wording is the same, and Lose
        // passes on only the first report.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            Lose(QCoreApplication::translate("TNetworkLink",
                                             "The other player closed the connection."));
            return;
        }
        if (error == QAbstractSocket::SslHandshakeFailedError) {
            Lose(QCoreApplication::translate(
                     "TNetworkLink",
                     "The encrypted connection could not be made: the join code is not the "
                     "host's, or the other side is no game of Glimmora (%1).")
                     .arg(socket->errorString()));
            return;
        }
        Lose(QCoreApplication::translate("TNetworkLink", "The connection failed: %1")
                 .arg(socket->errorString()));
    }

    // Ends the link's reports: the flag stops a second loss, and emptying the handlers first stops
    // any call after Lost. The text is converted before the handler runs, since `why` may be the
    // link's own deadlineWhy, which the handler may destroy with the link.
    void Lose(const QString& why) {
        deadline.stop();
        idle.stop();
        if (lost) return;
        lost = true;
        const auto handler = std::exchange(handlers, {}).Lost;
        if (handler) Call([&] { handler(why.toStdString()); });
    }

    QSslSocket* socket;
    TLinkHandlers handlers;
    QTimer deadline;
    QString deadlineWhy;
    QTimer idle;
    QByteArray idleBytes;
    bool lost = false;
};

TNetworkLink::TNetworkLink(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

TNetworkLink::~TNetworkLink() = default;

// Qt does not signal again for bytes that are already buffered, so a read is queued for them;
// otherwise they would wait until more arrived.
void TNetworkLink::SetHandlers(TLinkHandlers handlers) {
    impl->handlers = std::move(handlers);
    // Queued on the link's own timer, so that it never runs once the link is gone.
    QTimer::singleShot(0, &impl->deadline, [link = impl.get()] { link->Read(); });
}

void TNetworkLink::Send(const std::string& bytes) {
    impl->Write(QByteArray::fromStdString(bytes));
}

void TNetworkLink::Close() {
    impl->Release();
}

void TNetworkLink::Deadline(std::chrono::milliseconds within, std::string why) {
    impl->deadlineWhy = QString::fromStdString(why);
    // Starting a running timer begins anew: 10 s set at 0 and again at 7 s runs out at 17 s.
    // JoinGame uses this same timer for its own limits.
    impl->deadline.start(Milliseconds(within));
}

void TNetworkLink::KeepAlive(std::chrono::milliseconds every, std::string bytes) {
    impl->idleBytes = QByteArray::fromStdString(bytes);
    impl->idle.start(Milliseconds(every));
}

std::string TNetworkLink::PeerAddress() const {
    // Empty after Close, which gives the socket away.
    return impl->socket ? impl->socket->peerAddress().toString().toStdString() : std::string();
}

std::string NetworkTrouble() {
    // Having TLS is not enough: the backend must also support pre-shared keys.
    if (!QSslSocket::supportsSsl() || !QSslSocket::isFeatureSupported(QSsl::SupportedFeature::Psk))
        return QCoreApplication::translate(
                   "TNetworkLink",
                   "This system's TLS backend (%1) cannot make the encrypted connection with a "
                   "pre-shared key that a game over the network needs; install OpenSSL "
                   "(libssl3) and Qt's OpenSSL backend.")
            .arg(QSslSocket::activeBackend().isEmpty()
                     ? QCoreApplication::translate("TNetworkLink", "none")
                     : QSslSocket::activeBackend())
            .toStdString();
    return {};
}

// Sets up the link, its handlers and all signal connections before it starts to connect, then
// returns at once. The outcome arrives later as Connected or Lost.
std::unique_ptr<TNetworkLink> JoinGame(const std::string& host, std::uint16_t port,
                                       const std::string& secret,
                                       std::chrono::milliseconds connectTimeout,
                                       std::chrono::milliseconds handshakeTimeout,
                                       TLinkHandlers handlers) {
    auto* socket = new QSslSocket;
    socket->setSslConfiguration(Configuration());
    auto impl = std::make_unique<TNetworkLink::Impl>(socket);
    TNetworkLink::Impl* link = impl.get();
    link->handlers = std::move(handlers);
    const QByteArray key = KeyOf(secret);
    QObject::connect(socket, &QSslSocket::preSharedKeyAuthenticationRequired, socket,
                     [key](QSslPreSharedKeyAuthenticator* authenticator) {
                         authenticator->setIdentity(Identity);
                         authenticator->setPreSharedKey(key);
                     });
    // The TCP connection stands and the handshake begins, so its time limit replaces the one for
    // connecting on the same timer.
    QObject::connect(socket, &QAbstractSocket::connected, socket, [link, handshakeTimeout] {
        link->deadlineWhy = QCoreApplication::translate(
            "TNetworkLink", "The host did not complete the encrypted connection in time.");
        link->deadline.start(Milliseconds(handshakeTimeout));
    });
    QObject::connect(socket, &QSslSocket::encrypted, socket, [link] {
        link->deadline.stop();
        // The handler is copied first, as it may destroy the link that holds it.
        if (const auto connected = link->handlers.Connected) Call(connected);
    });
    link->deadlineWhy =
        QCoreApplication::translate("TNetworkLink", "The host did not answer in time.");
    link->deadline.start(Milliseconds(connectTimeout));
    socket->connectToHostEncrypted(QString::fromStdString(host), port, QString());
    // The constructor is private and open to this friend function, but not to std::make_unique.
    return std::unique_ptr<TNetworkLink>(new TNetworkLink(std::move(impl)));
}

struct TNetworkHost::Impl {
    QSslServer server;
    Handlers handlers;
    // Counts down over the host's whole life; a joiner who succeeds does not reset it.
    int wrongCodesLeft = 0;
};

TNetworkHost::TNetworkHost(std::uint16_t port, const std::string& secret,
                           std::chrono::milliseconds handshakeTimeout, int wrongCodes,
                           Handlers handlers)
    : impl(std::make_unique<Impl>()) {
    impl->handlers = std::move(handlers);
    impl->wrongCodesLeft = wrongCodes;
    QSslServer& server = impl->server;
    server.setSslConfiguration(Configuration());
    server.setHandshakeTimeout(Milliseconds(handshakeTimeout));
    const QByteArray key = KeyOf(secret);
    // The key is given whatever identity the joiner names; only a matching key completes the
    // handshake.
    QObject::connect(&server, &QSslServer::preSharedKeyAuthenticationRequired, &server,
                     [key](QSslSocket*, QSslPreSharedKeyAuthenticator* authenticator) {
                         authenticator->setPreSharedKey(key);
                     });
    Impl* host = impl.get();
    QObject::connect(
        &server, &QSslServer::errorOccurred, &server,
        [host](QSslSocket*, QAbstractSocket::SocketError error) {
            // Other errors return before the count is touched. Starting from 3, failed handshakes
            // leave 2, then 1, then 0, and the third closes the server.
            if (error != QAbstractSocket::SslHandshakeFailedError || --host->wrongCodesLeft > 0)
                return;
            host->server.close();
            if (const auto stopped = host->handlers.Stopped)
                Call([&] {
                    stopped(QCoreApplication::translate(
                                "TNetworkLink",
                                "The host stopped listening after too many joiners with a "
                                "wrong join code.")
                                .toStdString());
                });
        });
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [host] {
        // One signal may stand for several waiting joiners, so the queue is emptied until it gives
        // null. Sockets arrive here with their handshake done.
        for (;;) {
            auto* socket = static_cast<QSslSocket*>(host->server.nextPendingConnection());
            if (!socket) return;
            // The server is the socket's parent and would delete it; without a parent it belongs
            // to the link alone and outlives the host.
            socket->setParent(nullptr);
            auto link = std::unique_ptr<TNetworkLink>(
                new TNetworkLink(std::make_unique<TNetworkLink::Impl>(socket)));
            // With no Joined handler the link is destroyed at the end of this round, which aborts
            // the connection.
            if (const auto joined = host->handlers.Joined) Call([&] { joined(std::move(link)); });
        }
    });
    // Any covers IPv4 and IPv6 together. Listening comes last, when key, limits and handlers are
    // in place; if it fails, the exception destroys the server with the rest.
    if (!server.listen(QHostAddress::Any, port))
        throw std::runtime_error(
            QCoreApplication::translate(
                "TNetworkLink", "Glimmora cannot listen on port %1 for the other player: %2")
                .arg(port)
                .arg(server.errorString())
                .toStdString());
}

TNetworkHost::~TNetworkHost() = default;

// Gives the port really in use, also when 0 was asked for; it is 0 once the server has stopped
// listening.
std::uint16_t TNetworkHost::Port() const {
    return impl->server.serverPort();
}

bool TNetworkHost::Listening() const {
    return impl->server.isListening();
}
