// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the screenshots of the README and the AppStream metadata from the real main window:
// the title screen, How to play, the network dialog, the settings, a won game with its line lit,
// hints on the board, the lines through the keyboard cursor's cell, and the analysis beside the
// board. The window is driven through its own buttons, menu, layer pictures and keys with real
// events, as a player would drive it, and each screen is saved as the window shows it, with its
// menu bar.
//
// Usage: make_screenshots PICTURES_DIR OUTDIR [LANGUAGE]
// With a language (a code such as "de"), only the title screen and a won game, in that
// language. scripts/screenshots runs it on a virtual X server.
#include "app/EngineMover.h"
#include "app/EngineReviewer.h"
#include "app/MainWindow.h"
#include "cube/Cells.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

void Click(TButton* button) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

// A press in the middle of a cell of a layer.
void Press(int layer, int position) {
    const std::array<TImage*, 4> layers = {MainWindow->Layer1, MainWindow->Layer2,
                                           MainWindow->Layer3, MainWindow->Layer4};
    QTest::mouseClick(layers[layer]->Widget(), Qt::LeftButton, {},
                      QPoint(CellCentre(position).X, CellCentre(position).Y));
}

// Moves in turn, player 1 first: {layer, position}.
void Play(std::initializer_list<std::pair<int, int>> moves) {
    for (const auto& [layer, position] : moves) Press(layer, position);
}

// Saves what a window shows, the main window unless told otherwise.
bool Shoot(const QDir& folder, const char* name, QWidget* widget = MainWindow->Window()) {
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (widget->grab().toImage().save(path, "PNG")) return true;
    std::fprintf(stderr, "make_screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

// Player 1 takes the cube's diagonal from corner to corner.
void PlayAWin() {
    Click(MainWindow->Start);
    Play({{0, 0}, {0, 1}, {1, 5}, {1, 6}, {2, 10}, {3, 3}, {3, 15}});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_screenshots PICTURES_DIR OUTDIR [LANGUAGE]\n");
        return 2;
    }
    TApplication application(argc, argv);
    application.Initialize();
    // Both folders are taken before the working directory changes.
    QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral(".")) || !out.makeAbsolute()) {
        std::fprintf(stderr, "make_screenshots: cannot create %s\n", argv[2]);
        return 1;
    }
    TBitmap::SearchPath = {QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString()};
    // Whatever the window might write lands in a folder of its own, removed at the end; the
    // player's own choices and scores neither change the pictures nor are changed by them.
    QTemporaryDir working;
    QDir::setCurrent(working.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(working.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(working.filePath(QStringLiteral("data"))));
    bool failed = false;
    application.OnException = [&failed](const std::exception& error) {
        std::fprintf(stderr, "make_screenshots: %s\n", error.what());
        failed = true;
    };
    application.CreateForm(MainWindow);
    if (failed) return 1;
    MainWindow->UseMover(std::make_unique<TEngineMover>(TBitmap::SearchPath));
    MainWindow->UseReviews(std::make_unique<TEngineReviewer>(TBitmap::SearchPath));
    if (argc == 4) MainWindow->FollowDesktop({argv[3]});
    MainWindow->Play().ComputerPause = std::chrono::milliseconds(0);
    MainWindow->Show();
    if (!QTest::qWaitForWindowExposed(MainWindow->Widget())) return 1;
    // Keys need the active window, also on an X server without a manager.
    MainWindow->Window()->activateWindow();
    if (!QTest::qWaitForWindowActive(MainWindow->Window())) return 1;

    bool ok = Shoot(out, "title.png");
    if (argc == 4) {
        PlayAWin();
        return Shoot(out, "game.png") && ok && !failed ? 0 : 1;
    }

    MainWindow->Menu()->Find("HelpHowToPlay")->Click();
    ok = Shoot(out, "howtoplay.png", MainWindow->HowToPlayDialog->Widget()) && ok;
    MainWindow->HowToPlayDialog->Close();

    // The network dialog of a host that waits for the other player. It listens for real, on a
    // port the system chooses, and then shows a fixed port, code and addresses of the ranges
    // kept for documentation, so that the picture neither changes nor tells this machine's.
    MainWindow->PlayersNetwork->Click();
    TNetworkDialog& network = *MainWindow->NetworkDialog;
    network.HostPort->SetText("0");
    network.PlaySecond->Select();
    Click(network.HostButton.get());
    network.HostPort->SetText("46464");
    network.ShowInvitation({"192.0.2.7", "[2001:db8::7]"}, 46464, "ABCD EFGH IJKL MNOP",
                           Player::First);
    // The dialog grows to the invitation's lines once the X server has resized it.
    QTest::qWait(200);
    ok = Shoot(out, "network.png", network.Dialog.Widget()) && ok;
    Click(network.CancelButton.get());
    network.Close();

    Click(MainWindow->Options);
    ok = Shoot(out, "settings.png") && ok;
    Click(MainWindow->Exit);

    PlayAWin();
    ok = Shoot(out, "win.png") && ok;

    // The analysis of a game in which player 1, with three in a row, plays elsewhere and
    // player 2 completes its own row; the position before player 1's mistake chosen in the
    // list, its winning move framed on the board.
    MainWindow->GameAnalyse->Click();
    Click(MainWindow->Start);
    Play({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 8}, {1, 3}});
    const auto analysed = [] {
        return QTest::qWaitFor([] { return MainWindow->Play().ReviewIsCurrent(); }, 60000);
    };
    ok = analysed() && ok;
    auto* moves = static_cast<QListWidget*>(MainWindow->Analysis->Moves->Widget());
    QTest::mouseClick(moves->viewport(), Qt::LeftButton, {},
                      moves->visualItemRect(moves->item(5)).center());
    ok = analysed() && ok;
    ok = Shoot(out, "analysis.png") && ok;
    // Back to the game's end, so that the next game can start, and the pane closed.
    QTest::mouseClick(moves->viewport(), Qt::LeftButton, {},
                      moves->visualItemRect(moves->item(7)).center());
    MainWindow->GameAnalyse->Click();

    // A game against the computer, at its strongest, as player 2, after three moves; then
    // played to its end, so that the next game can start.
    MainWindow->StrengthItems.back()->Click();
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    auto answered = [] {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 10000);
    };
    for (const auto& [layer, position] : {std::pair{1, 5}, {2, 10}, {1, 6}}) {
        Press(layer, position);
        ok = answered() && ok;
    }
    ok = Shoot(out, "computer.png") && ok;
    while (!MainWindow->Play().CurrentGame().Finished() && ok) {
        const CellStates cells = MainWindow->Play().CurrentGame().Cells();
        const int cell = static_cast<int>(std::find(cells.begin(), cells.end(), 0) - cells.begin());
        Press(LayerOf(cell), PositionOf(cell));
        ok = answered() && ok;
    }
    MainWindow->PlayersTwo->Click();

    // Each player has three of a line; "?" marks the cell that completes each.
    Click(MainWindow->Start);
    Play({{0, 0}, {2, 5}, {0, 1}, {2, 10}, {0, 2}, {2, 15}});
    Click(MainWindow->HintButton);
    ok = Shoot(out, "hints.png") && ok;

    // Two moves on, the keyboard's cursor on an inner cell of the second layer, with the
    // seven lines through it outlined: the mover's cells apart from the other player's,
    // dashed.
    Play({{1, 6}, {3, 9}});
    MainWindow->ViewLines->Click();
    for (Qt::Key key : {Qt::Key_2, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(MainWindow->Window(), key);
    ok = Shoot(out, "lines.png") && ok;

    return ok && !failed ? 0 : 1;
}
