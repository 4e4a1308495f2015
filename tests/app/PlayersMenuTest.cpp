// SPDX-License-Identifier: GPL-3.0-or-later
// The Players menu in the real window: two people or the computer for one of them, its
// strength, the names the computer's box takes, and the choice remembered between runs in
// the configuration folder.
#include "WindowFixture.h"
#include "vcl/Canvas.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <fstream>
#include <iterator>

namespace {

constexpr TColor Yellow = 319203;

class PlayersMenu : public WindowFixture {
protected:
    // The status line holds exactly this text where a named message goes.
    static bool StatusReads(const std::string& text) {
        TCanvas expected(337, 136);
        expected.Font = {"Arial", Yellow, 28};
        expected.TextOut(70, 50, text);
        return MainWindow->StatusLine->Canvas()->Image() == expected.Image();
    }

    // What a new run of the program finds: the window made again.
    void Restart() {
        TearDown();
        CreateWindow();
    }

    static std::vector<std::string> Checked() {
        std::vector<std::string> names;
        for (TMenuItem* item :
             {MainWindow->PlayersTwo, MainWindow->PlayersComputer2, MainWindow->PlayersComputer1})
            if (item->Checked()) names.push_back(item->Name);
        for (TMenuItem* item : MainWindow->StrengthItems)
            if (item->Checked()) names.push_back(item->Caption());
        return names;
    }
};

} // namespace

// Without anything to play its moves the game is for two people: the computer cannot be
// chosen and there is no strength to choose.
TEST_F(PlayersMenu, WithoutAMoverOnlyPeoplePlay) {
    TearDown();
    application.emplace(argc, nullptr);
    application->CreateForm(MainWindow);
    EXPECT_TRUE(MainWindow->PlayersTwo->Checked());
    EXPECT_TRUE(MainWindow->PlayersTwo->Enabled());
    EXPECT_FALSE(MainWindow->PlayersComputer2->Enabled());
    EXPECT_FALSE(MainWindow->PlayersComputer1->Enabled());
    EXPECT_TRUE(MainWindow->StrengthItems.empty());
    EXPECT_EQ(MainWindow->PlayersMenu->Count(), 6);
}

// The levels follow the line, weakest first, the weakest chosen; on a first run two people
// play, as the window has always been.
TEST_F(PlayersMenu, FirstRunHasTwoPlayersAndTheWeakestLevel) {
    ASSERT_EQ(MainWindow->StrengthItems.size(), 2u);
    EXPECT_EQ(MainWindow->PlayersMenu->Items(6), MainWindow->StrengthItems[0]);
    EXPECT_EQ(MainWindow->StrengthItems[0]->Caption(), "Weak");
    EXPECT_EQ(MainWindow->StrengthItems[1]->Caption(), "Strong");
    EXPECT_EQ(Checked(), (std::vector<std::string>{"PlayersTwo", "Weak"}));
    EXPECT_TRUE(MainWindow->PlayersComputer2->Enabled());
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Player 1");
    EXPECT_EQ(MainWindow->NameBox2->Text(), "Player 2");
    MainWindow->PlayersTwo->Click();
    EXPECT_EQ(MainWindow->NameBox2->Text(), "Player 2");
}

// The computer's box reads "Computer" unless a name was typed there; a box the computer
// leaves gets its default back while it still reads "Computer".
TEST_F(PlayersMenu, TheComputersBoxReadsComputerUnlessANameWasTyped) {
    struct Step {
        TMenuItem* TMainWindow::*Item;
        const char* Typed1;
        const char* Typed2;
        const char* Name1;
        const char* Name2;
    };
    const Step steps[] = {
        {&TMainWindow::PlayersComputer2, nullptr, nullptr, "Player 1", "Computer"},
        {&TMainWindow::PlayersComputer1, nullptr, nullptr, "Computer", "Player 2"},
        {&TMainWindow::PlayersTwo, nullptr, nullptr, "Player 1", "Player 2"},
        {&TMainWindow::PlayersComputer2, "Ann", "Bob", "Ann", "Bob"},
        {&TMainWindow::PlayersTwo, nullptr, nullptr, "Ann", "Bob"},
        {&TMainWindow::PlayersComputer1, "Player 1", "Computer", "Computer", "Player 2"},
        {&TMainWindow::PlayersComputer2, "Player 3", nullptr, "Player 3", "Computer"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << (MainWindow->*step.Item)->Name << " " << step.Name1);
        if (step.Typed1) MainWindow->NameBox1->SetText(step.Typed1);
        if (step.Typed2) MainWindow->NameBox2->SetText(step.Typed2);
        (MainWindow->*step.Item)->Click();
        EXPECT_TRUE((MainWindow->*step.Item)->Checked());
        EXPECT_EQ(MainWindow->NameBox1->Text(), step.Name1);
        EXPECT_EQ(MainWindow->NameBox2->Text(), step.Name2);
    }
    // On the title screen the names of a game are still to be taken.
    EXPECT_EQ(TheGame().Name(Player::First), "");
    Click(MainWindow->Start);
    EXPECT_EQ(TheGame().Name(Player::Second), "Computer");
}

// Chosen in the middle of a game, the computer's name is the one the status line and the
// side panel use at once.
TEST_F(PlayersMenu, ASwitchInAGameRenamesThePlayerOnTheStatusLine) {
    mover->Hold();
    Click(MainWindow->Start);
    PressCentre(0);
    ASSERT_TRUE(StatusReads("Player 2 is on the turn."));
    MainWindow->PlayersComputer2->Click();
    EXPECT_EQ(TheGame().Name(Player::Second), "Computer");
    EXPECT_EQ(TheGame().Name(Player::First), "Player 1");
    EXPECT_TRUE(StatusReads("Computer is on the turn."));
    const QImage panel = MainWindow->SidePanel->Canvas()->Image().copy();
    MainWindow->PlayersTwo->Click();
    mover->Release();
    EXPECT_EQ(TheGame().Name(Player::Second), "Player 2");
    EXPECT_TRUE(StatusReads("Player 2 is on the turn."));

    // The side panel showed the names as a new game with them paints it.
    Restart();
    MainWindow->NameBox2->SetText("Computer");
    Click(MainWindow->Start);
    EXPECT_EQ(MainWindow->SidePanel->Canvas()->Image(), panel);
}

// The players' choice and the strength come back in the next run, from the configuration
// folder; the working directory holds nothing of them.
TEST_F(PlayersMenu, TheChoiceSurvivesARestart) {
    MainWindow->PlayersComputer1->Click();
    MainWindow->StrengthItems[1]->Click();
    EXPECT_EQ(Checked(), (std::vector<std::string>{"PlayersComputer1", "Strong"}));
    Restart();
    EXPECT_EQ(Checked(), (std::vector<std::string>{"PlayersComputer1", "Strong"}));
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Computer");
    EXPECT_EQ(MainWindow->NameBox2->Text(), "Player 2");
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/glimmora/glimmora.conf"));
    QStringList others = QDir(folder.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    others.removeIf([](const QString& name) { return name.endsWith(".bmp"); });
    EXPECT_TRUE(others.isEmpty()) << others.join(' ').toStdString();

    MainWindow->PlayersTwo->Click();
    MainWindow->StrengthItems[0]->Click();
    Restart();
    EXPECT_EQ(Checked(), (std::vector<std::string>{"PlayersTwo", "Weak"}));
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Player 1");
}

namespace {

// The Players menu with the engine's own levels.
class EngineStrengths : public PlayersMenu {
protected:
    void SetUp() override {
        realEngine = true;
        PlayersMenu::SetUp();
    }

    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (TMenuItem* item : MainWindow->StrengthItems) captions.push_back(item->Caption());
        return captions;
    }

    // What the settings file holds.
    static std::string Stored() {
        std::ifstream file(
            QFile::encodeName(qEnvironmentVariable("XDG_CONFIG_HOME") + "/glimmora/glimmora.conf")
                .toStdString());
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

// A language whose words for the window's texts are its English ones in capitals.
class Capitals : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return std::string_view(context) == "TMainWindow" ? QString(source).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// The engine's levels read as the other items do, capitalised; the settings keep the
// engine's name of the level, and the next run checks it again.
TEST_F(EngineStrengths, ReadCapitalisedAndAreStoredByTheEnginesName) {
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Beginner", "Good", "Strong", "Perfect"}));
    MainWindow->StrengthItems[3]->Click();
    EXPECT_EQ(Stored(), "[General]\nStrength=perfect\n");
    Restart();
    EXPECT_EQ(Checked(), (std::vector<std::string>{"PlayersTwo", "Perfect"}));
}

// The captions are the player's language's words, through Qt's translation; the settings
// keep the level's name whatever the language, and a run in another language finds it.
TEST_F(EngineStrengths, AreTranslatedButNeverStoredTranslated) {
    TearDown();
    Capitals capitals;
    QCoreApplication::installTranslator(&capitals);
    CreateWindow();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"BEGINNER", "GOOD", "STRONG", "PERFECT"}));
    MainWindow->StrengthItems[2]->Click();
    EXPECT_EQ(Stored(), "[General]\nStrength=strong\n");
    QCoreApplication::removeTranslator(&capitals);
    Restart();
    EXPECT_EQ(Checked(), (std::vector<std::string>{"PlayersTwo", "Strong"}));
}
