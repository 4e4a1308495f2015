// SPDX-License-Identifier: GPL-3.0-or-later
// Save as…, Open… and Open recent in the real window, through the real file dialog typed
// into as a player types: a game saved in one window opens in another over the same folders
// with its position, names, seats and history; a record that cannot be opened, or a folder
// that cannot be written, gets one error box and changes nothing.
#include "EnvironmentVariable.h"
#include "FailingDisk.h"
#include "WindowFixture.h"
#include "vcl/MainMenu.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything of a game that a record keeps, as the window's controller has it.
struct Kept {
    CellStates Cells;
    std::string Name1, Name2;
    int Colour1, Colour2;
    std::optional<Player> Computer;
    int Strength;
    CellStates StartCells;
    int StartTurn;
    std::vector<int> Moves;
    bool Finished;

    friend bool operator==(const Kept&, const Kept&) = default;
};

Kept KeptNow() {
    const Controller& play = MainWindow->Play();
    const Game& game = play.CurrentGame();
    return {game.Cells(),
            game.Name(Player::First),
            game.Name(Player::Second),
            game.Colour(Player::First),
            game.Colour(Player::Second),
            play.ComputerPlayer(),
            play.Strength(),
            play.History().StartCells(),
            play.History().StartTurn(),
            play.History().Moves(),
            game.Finished()};
}

int Pieces() {
    const CellStates& cells = TheGame().Cells();
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](int s) { return s != 0; }));
}

// The head of a record between Anna and the computer at its weakest, Anna moving first.
std::string RecordHead(const std::string& result) {
    return "glimmora record 1\nname 1: \"Anna\"\nname 2: \"Computer\"\nplayer 1: person\n"
           "player 2: computer beginner\ncolour 1: 3\ncolour 2: 7\n"
           "date: 2024-05-01T14:03:27+02:00\nresult: " +
           result + "\n";
}

class GameRecords : public WindowFixture {
protected:
    void SetUp() override {
        // The computer's levels must be the engine's own, which a record names.
        realEngine = true;
        createInSetUp = false;
        WindowFixture::SetUp();
        dataHome.emplace("XDG_DATA_HOME", folder.Path("data").toStdString());
        CreateWindow();
    }

    // What a new run of the program finds: the window made again over the same folders.
    void Restart() {
        TearDown();
        CreateWindow();
    }

    // The player's data folder, where the dialogs open, or a file in it.
    QString Data(const QString& name = {}) const {
        return folder.Path("data/glimmora") + (name.isEmpty() ? "" : "/" + name);
    }

    // Writes a file into the data folder.
    void WriteData(const QString& name, const std::string& content) const {
        QDir().mkpath(Data());
        std::ofstream(Data(name).toStdString(), std::ios::binary) << content;
    }

    // Chooses a Game menu item and, in the dialog it opens in the data folder, types a file
    // name and Enter; what a test wants done in between runs before Enter.
    void ChooseFile(const char* item, const QString& name,
                    const std::function<void()>& beforeEnter = {}) {
        MainWindow->Menu()->Find(item)->Click();
        QFileDialog* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->directory().canonicalPath(), QDir(Data()).canonicalPath());
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, name);
        if (beforeEnter) beforeEnter();
        // The first Enter may take the file of the list that completes the name, as the
        // player sees it offered.
        for (int enter = 0; enter < 2 && dialog->isVisible(); ++enter)
            QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible()) << edit->text().toStdString();
    }

    static QFileDialog* ShownDialog() {
        for (QFileDialog* dialog : MainWindow->Window()->findChildren<QFileDialog*>())
            if (dialog->isVisible()) return dialog;
        return nullptr;
    }

    // Waits, handling events, until the computer has no move to come.
    static bool Settled() {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 20000);
    }

    std::optional<EnvironmentVariable> dataHome;
};

} // namespace

// A game against the computer, saved by Save as in one run, opens by Open in the next with
// its position, names, colours, seats and strength, and the history that Undo and Redo walk,
// whatever the seats of that run were; the record keeps both seats.
TEST_F(GameRecords, ASavedGameOpensInTheNextRunAsItWas) {
    MainWindow->PlayersComputer2->Click();
    MainWindow->StrengthItems[1]->Click();
    MainWindow->NameBox1->SetText("Anna");
    Click(MainWindow->Start);
    // Anna takes two cells, each the first of these that the computer left empty.
    for (int move = 0; move < 2; ++move) {
        const int before = Pieces();
        const std::array<int, 4> wanted{0, 21, 42, 63};
        PressCentre(*std::find_if(wanted.begin(), wanted.end(),
                                  [](int cell) { return TheGame().Cells()[cell] == 0; }));
        ASSERT_TRUE(QTest::qWaitFor([before] { return Pieces() == before + 2; }, 20000));
        ASSERT_TRUE(Settled());
    }
    const Kept played = KeptNow();
    const WindowSnapshot shown = TakeSnapshot();
    ChooseFile("GameSaveAs", "anna");
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::string text = folder.Read("data/glimmora/anna.glimmora");
    EXPECT_NE(text.find("\nname 1: \"Anna\"\nname 2: \"Computer\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nplayer 1: person\nplayer 2: computer good\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nresult: unfinished\n"), std::string::npos) << text;

    Restart();
    MainWindow->PlayersTwo->Click();
    MainWindow->StrengthItems[0]->Click();
    ChooseFile("GameOpen", "anna.glimmora");
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(KeptNow(), played);
    EXPECT_EQ(Differences(shown, TakeSnapshot()), std::vector<std::string>{});
    EXPECT_TRUE(MainWindow->PlayersComputer2->Checked());
    EXPECT_TRUE(MainWindow->StrengthItems[1]->Checked());
    // Nothing for the computer to do: it is Anna's move.
    EXPECT_FALSE(MainWindow->Play().ComputerThinking());

    MainWindow->GameUndo->Click();
    EXPECT_EQ(MainWindow->Play().History().Moves(),
              std::vector<int>(played.Moves.begin(), played.Moves.begin() + 2));
    EXPECT_EQ(Pieces(), 2);
    MainWindow->GameRedo->Click();
    EXPECT_EQ(KeptNow(), played);
}

// An opened game that goes on with the computer to move gets its move; a finished one stays
// finished, on the screen after a game.
TEST_F(GameRecords, TheComputerMovesWhereTheOpenedGameWaitsForIt) {
    WriteData("waits.glimmora", RecordHead("unfinished") + "1a1\n");
    ChooseFile("GameOpen", "waits.glimmora");
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(MainWindow->Play().ComputerPlayer(), Player::Second);
    EXPECT_TRUE(QTest::qWaitFor([] { return Pieces() == 2; }, 20000));
    EXPECT_EQ(MainWindow->Play().History().Moves().size(), 2U);
    EXPECT_EQ(TheGame().Colour(Player::First), 3);
    EXPECT_EQ(TheGame().Colour(Player::Second), 7);

    WriteData("won.glimmora", RecordHead("won by player 1") + "1a1 2a1 1a2 2a2 1a3 2a3 1a4\n");
    ChooseFile("GameOpen", "won.glimmora");
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Pieces(), 7);
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_EQ(MainWindow->Play().CurrentScreen().Shown, ScreenId::Finished);
}

// A record that cannot be opened gets one error box that names the file, the line and why;
// the game, the window and Open recent stay as they were.
TEST_F(GameRecords, ABadRecordGetsOneErrorBoxAndChangesNothing) {
    struct Bad {
        const char* Name;
        std::string Text;
        const char* Said;
    };
    const Bad cases[] = {
        {"long.glimmora", "glimmora record 1\nname 1: \"Annabella\"\n",
         ", line 2: the name of player 1 \"Annabella\" is longer than 8 characters."},
        {"taken.glimmora", RecordHead("unfinished") + "1a1 1a1\n",
         ", line 10: the move 1a1 is on a taken cell."},
        {"other.glimmora", "options\n", ", line 1: "},
    };
    Click(MainWindow->Start);
    PressCentres({0, 1});
    const Kept played = KeptNow();
    const WindowSnapshot shown = TakeSnapshot();
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.Name);
        errors.clear();
        WriteData(bad.Name, bad.Text);
        ChooseFile("GameOpen", bad.Name);
        ASSERT_EQ(errors.size(), 1U);
        const std::string path = Data(bad.Name).toStdString();
        EXPECT_EQ(errors[0].rfind("Could not open the game record \"" + path + "\"" + bad.Said, 0),
                  0U)
            << errors[0];
        EXPECT_EQ(KeptNow(), played);
        EXPECT_EQ(Differences(shown, TakeSnapshot()), std::vector<std::string>{});
        EXPECT_TRUE(MainWindow->RecentFiles().empty());
    }
}

// Save as into a folder the player may not write gets one error box naming the file; nothing
// is written and Open recent does not list it.
TEST_F(GameRecords, AFolderThatCannotBeWrittenGetsAnErrorBox) {
    Click(MainWindow->Start);
    QDir().mkpath(Data());
    ASSERT_EQ(chmod(Data().toLocal8Bit().constData(), 0555), 0);
    // The superuser writes into any folder: the system refuses it the folder's changes.
    ChooseFile("GameSaveAs", "game.glimmora", [] {
        if (geteuid() == 0) SetCallHook(RefusingChanges(EACCES));
    });
    SetCallHook(nullptr);
    chmod(Data().toLocal8Bit().constData(), 0755);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], "Could not save the game record \"" + Data("game.glimmora").toStdString() +
                             "\": " + std::strerror(EACCES) + ".");
    EXPECT_FALSE(QFile::exists(Data("game.glimmora")));
    EXPECT_TRUE(MainWindow->RecentFiles().empty());
}

// Open recent lists the last five records saved or opened, the last first, also in the next
// run; choosing one opens it and lists it first.
TEST_F(GameRecords, OpenRecentListsTheLastFiveFiles) {
    EXPECT_FALSE(MainWindow->GameOpenRecent->Enabled());
    Click(MainWindow->Start);
    for (int k = 1; k <= 6; ++k) {
        PressCentre(k);
        ChooseFile("GameSaveAs", QString("game %1").arg(k));
    }
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto path = [this](int k) {
        return Data(QString("game %1.glimmora").arg(k)).toStdString();
    };
    const std::vector<std::string> last{path(6), path(5), path(4), path(3), path(2)};
    EXPECT_EQ(MainWindow->RecentFiles(), last);
    Restart();
    EXPECT_EQ(MainWindow->RecentFiles(), last);
    EXPECT_TRUE(MainWindow->GameOpenRecent->Enabled());
    for (std::size_t k = 0; k < last.size(); ++k) {
        EXPECT_TRUE(MainWindow->RecentItems[k]->Visible());
        EXPECT_EQ(MainWindow->RecentItems[k]->Caption(),
                  "&" + std::to_string(k + 1) + " " + last[k]);
    }

    MainWindow->RecentItems[3]->Click();
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The fourth listed is the third saved, when player 2 was to move after three moves.
    EXPECT_EQ(MainWindow->Play().History().Moves(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MainWindow->RecentFiles(),
              (std::vector<std::string>{path(3), path(6), path(5), path(4), path(2)}));
}

// A record whose path is no UTF-8 text, as the command line may give it, is opened but not
// listed: Open recent could not show it.
TEST_F(GameRecords, APathThatIsNoTextIsOpenedButNotListed) {
    const std::string path = folder.Path().toStdString() + "/game\xff.glimmora";
    std::ofstream(path, std::ios::binary) << RecordHead("unfinished") + "1a1\n";
    application->Dispatch([&path] { MainWindow->OpenRecord(path); });
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(TheGame().Name(Player::First), "Anna");
    EXPECT_TRUE(MainWindow->RecentFiles().empty());
    EXPECT_FALSE(MainWindow->GameOpenRecent->Enabled());
}
