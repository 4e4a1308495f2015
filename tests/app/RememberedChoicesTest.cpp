// SPDX-License-Identifier: GPL-3.0-or-later
// The names typed and the computer help in the real window, remembered from one run to the
// next in the player's settings: only names a player typed, never "Computer" nor a box's
// default name; the saved game keeps its two files as they always were.
#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <fstream>
#include <sstream>

namespace {

class RememberedChoices : public WindowFixture {
protected:
    // The program run once more, with the choices the last run left.
    void StartAgain() {
        TearDown();
        CreateWindow();
    }

    // Types a name into a box as the player does, over what it held; a key for each
    // character, letters beyond ASCII too.
    static void Type(TEdit* box, const QString& name) {
        QWidget* edit = box->Widget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (QChar c : name) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &key);
        }
    }

    static std::array<std::string, 2> Boxes() {
        return {MainWindow->NameBox1->Text(), MainWindow->NameBox2->Text()};
    }

    // The player's settings file as the last run left it.
    static std::string SettingsText() {
        std::ifstream file(
            QFile::encodeName(qEnvironmentVariable("XDG_CONFIG_HOME")).toStdString() +
            "/glimmora/glimmora.conf");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

using Names = std::array<std::string, 2>;

} // namespace

// A first run shows the default names; the names typed before Start come back in the next
// run and name the players there. The saved game's files hold no name.
TEST_F(RememberedChoices, TypedNamesComeBackInTheNextRun) {
    EXPECT_EQ(Boxes(), (Names{"Player 1", "Player 2"}));
    Type(MainWindow->NameBox1, QString::fromUtf8("Zsófi K"));
    Click(MainWindow->Start);
    Click(MainWindow->Save);
    StartAgain();
    EXPECT_EQ(Boxes(), (Names{"Zsófi K", "Player 2"}));
    Click(MainWindow->Start);
    EXPECT_EQ(TheGame().Status(), (Message{MessageId::OnTheTurn, Player::First, "Zsófi K"}));
    EXPECT_EQ(folder.Read("options.txt"), "010");
    EXPECT_EQ(folder.Read("abc.txt"), std::string(64, '0'));
}

// Names taken by the settings screen are kept too; a box set back to its default name, or
// emptied, gives the default name in the next run.
TEST_F(RememberedChoices, DefaultOrEmptyNamesGiveTheDefaultNextRun) {
    Type(MainWindow->NameBox1, "Anna");
    Type(MainWindow->NameBox2, "Bela");
    Click(MainWindow->Options);
    StartAgain();
    EXPECT_EQ(Boxes(), (Names{"Anna", "Bela"}));
    Type(MainWindow->NameBox1, "Player 1");
    Type(MainWindow->NameBox2, "");
    Click(MainWindow->Start);
    StartAgain();
    EXPECT_EQ(Boxes(), (Names{"Player 1", "Player 2"}));
}

// The computer's "Computer" is never kept: two people next time find the default name there,
// and a name typed for the computer's box stays the player's.
TEST_F(RememberedChoices, ComputerIsNeverKept) {
    MainWindow->PlayersComputer2->Click();
    Type(MainWindow->NameBox1, "Anna");
    ASSERT_EQ(Boxes(), (Names{"Anna", "Computer"}));
    Click(MainWindow->Start);
    EXPECT_EQ(SettingsText().find("=Computer\n"), std::string::npos) << SettingsText();
    StartAgain();
    EXPECT_EQ(Boxes(), (Names{"Anna", "Computer"}));
    MainWindow->PlayersTwo->Click();
    EXPECT_EQ(Boxes(), (Names{"Anna", "Player 2"}));
    Type(MainWindow->NameBox2, "Hal");
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    StartAgain();
    EXPECT_EQ(Boxes(), (Names{"Anna", "Hal"}));
}

// The computer help switched on comes back on in the next run, and marks the cells after a
// move as it does when switched on; switched off, it stays off.
TEST_F(RememberedChoices, ComputerHelpComesBackInTheNextRun) {
    Click(MainWindow->Options);
    QTest::mouseClick(MainWindow->HelpOn->Widget(), Qt::LeftButton);
    Click(MainWindow->Exit);
    StartAgain();
    EXPECT_TRUE(MainWindow->HelpOn->Checked());
    EXPECT_FALSE(MainWindow->HelpOff->Checked());
    EXPECT_TRUE(TheGame().HelpOn());
    Click(MainWindow->Start);
    PressCentres({0, 16, 1, 17, 2});
    EXPECT_EQ(CellImage(0, 3), CellPicture(Pictures().Hint.get()));

    PressCentres({18, 3});
    ASSERT_TRUE(TheGame().Finished());
    Click(MainWindow->Options);
    QTest::mouseClick(MainWindow->HelpOff->Widget(), Qt::LeftButton);
    StartAgain();
    EXPECT_TRUE(MainWindow->HelpOff->Checked());
    EXPECT_FALSE(TheGame().HelpOn());
}
