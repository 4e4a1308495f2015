// SPDX-License-Identifier: GPL-3.0-or-later
// Players → Play over the network…, in the real window: a host's dialog shows a code with
// which another instance of the window, a process of its own, joins from its own dialog, and
// the game begins with the seat the host chose; Stop playing over the network ends it on both
// sides and keeps the position. Cancel stops listening; Copy puts the invitation on the
// clipboard; a join that cannot succeed says why and leaves the board as it was. All traffic
// stays on the loopback address.
#include "app/NetworkDialog.h"
#include "EnvironmentVariable.h"
#include "WindowFixture.h"
#include "protocol/JoinCode.h"
#include "vcl/LocalAddresses.h"
#include "vcl/NetworkLink.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <functional>
#include <set>
#include <string>

namespace {

constexpr int PatienceMs = 20000;
// The first mover takes this cell, the second that.
constexpr int FirstCell = 5;
constexpr int SecondCell = 42;

TNetworkDialog& Dialog() {
    return *MainWindow->NetworkDialog;
}

// What a label of the dialog says after "Port: " or "Join code: ".
std::string Shown(const std::string& text, const char* pattern) {
    const QRegularExpressionMatch match =
        QRegularExpression(pattern).match(QString::fromStdString(text));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

bool StatusSays(const std::string& words) {
    return Dialog().Status->Caption().find(words) != std::string::npos;
}

// Waits for the player this window plays to be on the turn, then presses the cell; or waits
// for the other player's press there.
void PlayTheTwoMoves(Player own, const std::function<void(int)>& press) {
    for (const auto& [mover, cell] :
         {std::pair{Player::First, FirstCell}, {Player::Second, SecondCell}}) {
        SCOPED_TRACE(cell);
        if (mover == own) {
            ASSERT_TRUE(
                QTest::qWaitFor([] { return MainWindow->Play().PersonCouldPress(); }, PatienceMs));
            press(cell);
        }
        ASSERT_TRUE(QTest::qWaitFor([cell] { return TheGame().Cells()[cell] != 0; }, PatienceMs));
        EXPECT_EQ(TheGame().Cells()[cell], StateOf(mover));
    }
}

class NetworkDialogTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        MainWindow->SetNameBoxText(Player::First, "Hostess");
        MainWindow->PlayersNetwork->Click();
        ASSERT_TRUE(MainWindow->NetworkDialog);
        ASSERT_TRUE(Dialog().Visible());
    }

    // Hosts from the dialog on a port the system chooses; the port and the code as shown.
    void Host(Player seat) {
        Dialog().HostPort->SetText("0");
        (seat == Player::First ? Dialog().PlayFirst : Dialog().PlaySecond)->Select();
        Click(Dialog().HostButton.get());
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(Dialog().Where->Visible());
        port = Shown(Dialog().Where->Caption(), "Port: (\\d+)");
        code = Shown(Dialog().Where->Caption(), "Join code: ([A-Z2-7 ]{19})");
        ASSERT_NE(port, "");
        ASSERT_NE(port, "0");
        ASSERT_NE(code, "");
    }

    // Types into the join part of the dialog and presses Join.
    void Join(const std::string& address, const std::string& at, const std::string& with) {
        Dialog().Address->SetText(address);
        Dialog().JoinPort->SetText(at);
        Dialog().Code->SetText(with);
        Click(Dialog().JoinButton.get());
    }

    // A joiner of our own with the code (plain or grouped) at the port shown: why it got no
    // encrypted channel, or nothing when it got one.
    std::string TryToJoin(const std::string& with) {
        std::string lost;
        bool connected = false;
        auto link =
            JoinGame("127.0.0.1", static_cast<std::uint16_t>(std::stoi(port)),
                     protocol::KeyMaterial(*protocol::ReadJoinCode(with)),
                     std::chrono::milliseconds(1500), std::chrono::milliseconds(1500),
                     {[&] { connected = true; }, {}, [&](const std::string& why) { lost = why; }});
        EXPECT_TRUE(QTest::qWaitFor([&] { return connected || !lost.empty(); }, PatienceMs));
        return lost;
    }

    EnvironmentVariable timeouts{"GLIMMORA_NETWORK_TIMEOUT_MS", "1500"};
    std::string port;
    std::string code;
};

class HostsSeat : public NetworkDialogTest, public ::testing::WithParamInterface<Player> {};

// The joining instance: started by HostsSeat, never on its own.
class DialogJoiner : public WindowFixture {};

} // namespace

// The name a screen reader reads for a control.
std::string ReadName(QWidget* widget) {
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(widget);
    return readable ? readable->text(QAccessible::Name).toStdString() : std::string();
}

// The & keys of the dialog's field labels and buttons, each once, lower case; each field has a
// name for a screen reader.
std::set<QChar> DialogKeys() {
    const QDialog* dialog = Dialog().Dialog.Widget();
    std::set<QChar> keys;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->buddy()) continue;
            EXPECT_NE(ReadName(label->buddy()), "") << label->text().toStdString();
            caption = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(ReadName(button), QString(button->text()).remove('&').toStdString());
            caption = button->text();
        } else {
            continue;
        }
        const qsizetype amp = caption.indexOf('&');
        EXPECT_GE(amp, 0) << caption.toStdString();
        if (amp < 0) continue;
        EXPECT_TRUE(keys.insert(caption.at(amp + 1).toLower()).second)
            << "the key of " << caption.toStdString() << " is taken";
    }
    return keys;
}

// The dialog's parts are reached with the keyboard: each field's label and each button has a
// key of its own, in every language, every control has a name for a screen reader, and Enter
// presses the button of the part the focus is in; the invitation is hidden until there is one.
TEST_F(NetworkDialogTest, EveryControlHasANameAndEachLabelItsOwnKey) {
    EXPECT_EQ(QApplication::activeModalWidget(), Dialog().Dialog.Widget());
    EXPECT_EQ(Dialog().Dialog.Caption(), "Play over the network");
    EXPECT_EQ(DialogKeys().size(), 11u);
    for (TMenuItem* language : MainWindow->LanguageItems) {
        SCOPED_TRACE(language->Caption());
        Dialog().Close();
        language->Click();
        MainWindow->PlayersNetwork->Click();
        EXPECT_EQ(DialogKeys().size(), 11u);
    }
    MainWindow->LanguageItems.front()->Click();
    Dialog().Close();
    MainWindow->PlayersNetwork->Click();
    EXPECT_FALSE(Dialog().Where->Visible());
    EXPECT_FALSE(Dialog().CopyButton->Visible());
    EXPECT_TRUE(Dialog().JoinButton->Enabled());
    EXPECT_EQ(Dialog().HostPort->Text(), "46464");
    EXPECT_EQ(Dialog().JoinPort->Text(), "46464");
    EXPECT_TRUE(Dialog().PlayFirst->Checked());
    // Alt and a label's key take the focus to its field.
    QDialog* shown = Dialog().Dialog.Widget();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(Dialog().Code->FocusWithin());
    // Enter there presses Join, not Host.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(StatusSays("Type the host's address."));
    EXPECT_FALSE(Dialog().Where->Visible());
    EXPECT_TRUE(Dialog().Visible());
}

// Hosting shows where and how to join; the other instance joins with what the dialog shows,
// from its own dialog, and the game begins with the host's choice of seat on both boards.
// Stop playing over the network then ends it: the other side is told, and both keep the
// position, which the host can save.
TEST_P(HostsSeat, AndTheOtherInstanceJoinsWithTheCodeShown) {
    const Player seat = GetParam();
    Host(seat);
    EXPECT_TRUE(StatusSays("Waiting for the other player…"));
    EXPECT_NE(Dialog().Where->Caption().find(seat == Player::First ? "you play first"
                                                                   : "you play second"),
              std::string::npos)
        << Dialog().Where->Caption();
    EXPECT_TRUE(MainWindow->PlayersStopNetwork->Enabled());
    const QString report = QDir::currentPath() + "/joiner.txt";
    QProcess joiner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GLIMMORA_TEST_DIALOG_JOIN", QString::fromStdString(port + " " + code));
    environment.insert("GLIMMORA_TEST_REPORT", report);
    environment.insert("XDG_CONFIG_HOME", QDir::currentPath() + "/joiner-configuration");
    joiner.setProcessEnvironment(environment);
    joiner.setProcessChannelMode(QProcess::ForwardedChannels);
    joiner.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=DialogJoiner.JoinsFromItsDialog"});
    ASSERT_TRUE(joiner.waitForStarted(PatienceMs));

    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow->Play().RemotePlayerSeat().has_value(); },
                                PatienceMs));
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_EQ(MainWindow->Play().RemotePlayerSeat(), Opponent(seat));
    EXPECT_EQ(TheGame().Name(seat), "Hostess");
    EXPECT_EQ(TheGame().Name(Opponent(seat)), "Guest");
    EXPECT_FALSE(MainWindow->PlayersNetwork->Enabled());
    PlayTheTwoMoves(seat, [this](int cell) { PressCentre(cell); });
    const CellStates position = TheGame().Cells();

    MainWindow->PlayersStopNetwork->Click();
    EXPECT_FALSE(MainWindow->Play().RemotePlayerSeat());
    EXPECT_FALSE(MainWindow->PlayersStopNetwork->Enabled());
    EXPECT_TRUE(MainWindow->PlayersNetwork->Enabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return joiner.state() == QProcess::NotRunning; }, PatienceMs));
    EXPECT_EQ(joiner.exitCode(), 0);
    QFile told(report);
    ASSERT_TRUE(told.open(QIODevice::ReadOnly));
    EXPECT_EQ(told.readAll().toStdString(), "seat " + std::to_string(Number(Opponent(seat))) +
                                                "\nThe other player left the game.\n");
    EXPECT_EQ(TheGame().Cells(), position);
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Playing);
    Click(MainWindow->Save);
    EXPECT_TRUE(QFile::exists("abc.txt"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(FirstOrSecond, HostsSeat, ::testing::Values(Player::First, Player::Second),
                         [](const auto& info) {
                             return std::string(info.param == Player::First ? "First" : "Second");
                         });

TEST_F(DialogJoiner, JoinsFromItsDialog) {
    const QStringList at = qEnvironmentVariable("GLIMMORA_TEST_DIALOG_JOIN").split(' ');
    if (at.size() < 2) GTEST_SKIP() << "the joining instance of HostsSeat";
    MainWindow->SetNameBoxText(Player::First, "Guest");
    MainWindow->PlayersNetwork->Click();
    TNetworkDialog& dialog = *MainWindow->NetworkDialog;
    dialog.Address->SetText("127.0.0.1");
    dialog.JoinPort->SetText(at[0].toStdString());
    dialog.Code->SetText(at.mid(1).join(' ').toStdString());
    Click(dialog.JoinButton.get());
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow->Play().RemotePlayerSeat().has_value(); },
                                PatienceMs));
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(TheGame().Name(Opponent(*MainWindow->Play().RemotePlayerSeat())), "Guest");
    const Player own = Opponent(*MainWindow->Play().RemotePlayerSeat());
    PlayTheTwoMoves(own, [this](int cell) { PressCentre(cell); });
    const CellStates position = TheGame().Cells();
    // The host stops playing over the network.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, PatienceMs));
    EXPECT_FALSE(MainWindow->Play().RemotePlayerSeat());
    EXPECT_EQ(TheGame().Cells(), position);
    QFile report(qEnvironmentVariable("GLIMMORA_TEST_REPORT"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write(("seat " + std::to_string(Number(own)) + "\n" + errors.front() + "\n").c_str());
}

// Cancel stops listening: the dialog is ready to host again, and a joiner with the code finds
// nobody there.
TEST_F(NetworkDialogTest, CancelStopsListening) {
    Host(Player::First);
    ASSERT_TRUE(Dialog().CancelButton->Visible());
    Click(Dialog().CancelButton.get());
    EXPECT_FALSE(Dialog().Where->Visible());
    EXPECT_TRUE(Dialog().HostButton->Enabled());
    EXPECT_FALSE(StatusSays("Waiting"));
    EXPECT_FALSE(MainWindow->PlayersStopNetwork->Enabled());
    EXPECT_NE(TryToJoin(code), "");
    EXPECT_TRUE(Dialog().Visible());
}

// A joiner that has the encrypted channel but has not greeted yet is no player: the host's
// dialog, opened again meanwhile, still waits and tells where to join.
TEST_F(NetworkDialogTest, AHostWaitsOnWhileAJoinerGreets) {
    Host(Player::First);
    Dialog().Close();
    bool connected = false;
    auto link = JoinGame("127.0.0.1", static_cast<std::uint16_t>(std::stoi(port)),
                         protocol::KeyMaterial(*protocol::ReadJoinCode(code)),
                         std::chrono::milliseconds(1500), std::chrono::milliseconds(1500),
                         {[&] { connected = true; }, {}, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected; }, PatienceMs));
    MainWindow->PlayersNetwork->Click();
    EXPECT_TRUE(Dialog().Where->Visible());
    EXPECT_TRUE(StatusSays("Waiting for the other player…"));
    EXPECT_FALSE(Dialog().HostButton->Enabled());
    EXPECT_TRUE(MainWindow->PlayersStopNetwork->Enabled());
}

// A host that stops listening after too many joiners with a wrong code says so in the dialog,
// which is ready to host again.
TEST_F(NetworkDialogTest, AHostStoppedByWrongCodesSaysSoAndMayHostAgain) {
    Host(Player::First);
    const std::string wrong = protocol::NewJoinCode();
    for (int attempt = 1; attempt <= protocol::WrongCodesAllowed; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_NE(TryToJoin(wrong), "");
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return StatusSays("stopped listening"); }, PatienceMs))
        << Dialog().Status->Caption();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), Dialog().Status->Caption());
    EXPECT_FALSE(Dialog().Where->Visible());
    EXPECT_TRUE(Dialog().HostButton->Enabled());
    EXPECT_FALSE(MainWindow->PlayersStopNetwork->Enabled());
}

// A port that is taken cannot be hosted on: the dialog says so, and is ready to host again.
TEST_F(NetworkDialogTest, ATakenPortIsSaidAndHostingCanBeTriedAgain) {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any));
    Dialog().HostPort->SetText(std::to_string(taken.serverPort()));
    Click(Dialog().HostButton.get());
    EXPECT_TRUE(StatusSays("cannot listen on port")) << Dialog().Status->Caption();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.back(), Dialog().Status->Caption());
    EXPECT_FALSE(Dialog().Where->Visible());
    EXPECT_TRUE(Dialog().HostButton->Enabled());
    EXPECT_FALSE(MainWindow->PlayersStopNetwork->Enabled());
    errors.clear();
    Host(Player::Second);
    EXPECT_TRUE(StatusSays("Waiting for the other player…"));
}

// Copy puts the invitation on the clipboard: this machine's addresses, the port, the code, and
// which player the joiner plays.
TEST_F(NetworkDialogTest, CopyPutsTheInvitationOnTheClipboard) {
    Host(Player::Second);
    Click(Dialog().CopyButton.get());
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, Dialog().Invitation());
    for (const std::string& words :
         {"Port: " + port, "Join code: " + code, std::string("You play first, I play second.")})
        EXPECT_NE(copied.find(words), std::string::npos) << words << " in " << copied;
    const std::vector<std::string> addresses = LocalAddresses();
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        EXPECT_NE(copied.find(address), std::string::npos) << address;
        EXPECT_NE(Dialog().Where->Caption().find(address), std::string::npos) << address;
    }
}

// A join that cannot succeed says why in the dialog (and, once it was tried, in the error box
// too), leaves the board as it was, and lets the player try again.
TEST_F(NetworkDialogTest, AFailedJoinSaysWhyAndLeavesTheBoard) {
    // A host of another code, and a server that never begins the encrypted channel.
    TNetworkHost other(0, protocol::KeyMaterial(protocol::NewJoinCode()),
                       std::chrono::milliseconds(1500), protocol::WrongCodesAllowed, {});
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const std::string nobody = std::to_string(closed.serverPort());
    closed.close();
    const std::string aCode = protocol::GroupedJoinCode(protocol::NewJoinCode());
    const struct {
        const char* What;
        std::string Address, Port, Code;
        const char* Words;
        // The join was tried, and its failure is in the error box too.
        bool Tried;
    } table[] = {
        {"no code", "127.0.0.1", "46464", " ", "Type the join code the host gave you.", false},
        {"no address", " ", "46464", aCode, "Type the host's address.", false},
        {"no port", "127.0.0.1", "port", aCode, "\"port\" is no port", false},
        {"a code that is none", "127.0.0.1", "46464", "ABCD", "\"ABCD\" is no join code", true},
        {"nobody there", "127.0.0.1", nobody, aCode, "could not join the game", true},
        {"a wrong code", "[127.0.0.1]", std::to_string(other.Port()), aCode,
         "the join code is not the host's", true},
        {"a silent host", "127.0.0.1", std::to_string(silent.serverPort()), aCode,
         "did not complete the encrypted connection in time", true},
    };
    const WindowSnapshot before = TakeSnapshot();
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.What);
        errors.clear();
        Join(entry.Address, entry.Port, entry.Code);
        // The silent host keeps the joiner waiting for the encrypted channel a while.
        if (entry.What == std::string("a silent host")) {
            EXPECT_TRUE(StatusSays("Connecting to the host…")) << Dialog().Status->Caption();
            EXPECT_FALSE(Dialog().JoinButton->Enabled());
            EXPECT_TRUE(MainWindow->PlayersStopNetwork->Enabled());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return StatusSays(entry.Words); }, PatienceMs))
            << Dialog().Status->Caption();
        if (entry.Tried) {
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors.back().find(entry.Words), std::string::npos) << errors.back();
        } else {
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_TRUE(Dialog().JoinButton->Enabled());
        EXPECT_TRUE(Dialog().Visible());
        EXPECT_FALSE(MainWindow->PlayersStopNetwork->Enabled());
        EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    }
}

// The host's seat from the command line: `glimmora --host=0 --second` plays second, so the
// joiner plays first.
TEST_F(NetworkDialogTest, TheCommandLinesSecondHostPlaysSecond) {
    Dialog().Close();
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QDir::currentPath() + "/host-configuration");
    host.setProcessEnvironment(environment);
    // The program lies beside its pictures.
    host.start(PicturesFolder() + "/glimmora", {"--host=0", "--second"});
    ASSERT_TRUE(host.waitForStarted(PatienceMs));
    std::string printed;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            printed += host.readAllStandardOutput().toStdString();
            return printed.find("\ncode ") != std::string::npos && printed.back() == '\n';
        },
        PatienceMs))
        << printed;
    const std::string shownPort = Shown(printed, "port (\\d+)");
    const std::string shownCode = Shown(printed, "code ([A-Z2-7 ]{19})");
    MainWindow->PlayOverNetwork(TNetworkGame::Join(MainWindow->Play(), *MainWindow, "127.0.0.1",
                                                   static_cast<std::uint16_t>(std::stoi(shownPort)),
                                                   shownCode));
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow->Play().RemotePlayerSeat().has_value(); },
                                PatienceMs));
    EXPECT_EQ(MainWindow->Play().RemotePlayerSeat(), Player::Second);
    EXPECT_TRUE(MainWindow->Play().PersonCouldPress());
    host.kill();
    ASSERT_TRUE(host.waitForFinished(PatienceMs));
}
