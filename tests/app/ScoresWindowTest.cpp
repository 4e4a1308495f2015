// SPDX-License-Identifier: GPL-3.0-or-later
// Game -> Scores in the real window: each finished game counts for its players, the scores
// last between runs in the player's data folder, a reset asks first through the desktop's
// question box, and a file that holds no scores is left as it is and named.
#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

namespace {

// Player 1 takes the first row of layer 1 while player 2 plays on layer 2.
const std::vector<int> FirstRowWin = {0, 16, 1, 17, 2, 18, 3};

class ScoresWindow : public WindowFixture {
protected:
    static std::string ScoresPath() {
        return qEnvironmentVariable("XDG_DATA_HOME").toStdString() + "/glimmora/scores.txt";
    }
    static std::string ScoresFile() {
        std::ifstream file(ScoresPath(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // Opens the scores from the menu and gives the rows shown, each as its cells.
    static std::vector<std::vector<std::string>> Shown() {
        MainWindow->Menu()->Find("GameScores")->Click();
        const TTableDialog* dialog = MainWindow->ScoresDialog.get();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        EXPECT_TRUE(dialog->Visible());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog->Widget());
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < dialog->RowCount(); ++row)
            rows.push_back({dialog->Cell(row, 0), dialog->Cell(row, 1), dialog->Cell(row, 2)});
        return rows;
    }

    // Presses the dialog's Reset and answers the question box with the button of a role.
    static void ResetAnswering(QMessageBox::ButtonRole role) {
        QTest::mouseClick(MainWindow->ScoresDialog->ActionButton(), Qt::LeftButton);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), "Reset the scores? Every score is forgotten.");
        EXPECT_EQ(box->buttonRole(box->defaultButton()), QMessageBox::RejectRole);
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == role) QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    void Restart() {
        TearDown();
        CreateWindow();
    }
};

} // namespace

// Before any game the scores are empty and nothing is written; a win between two people
// counts once for the pair, whichever of them played first, and the scores last between runs
// in the data folder's file.
TEST_F(ScoresWindow, GamesBetweenPeopleCountForThePairAndLast) {
    EXPECT_EQ(MainWindow->Menu()->Find("GameScores")->Caption(), "Scor&es");
    EXPECT_TRUE(Shown().empty());
    EXPECT_NE(MainWindow->ScoresDialog->Text().find("No game has been counted yet."),
              std::string::npos);
    MainWindow->ScoresDialog->Close();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ScoresPath())));

    MainWindow->NameBox1->SetText("Bob");
    MainWindow->NameBox2->SetText("Anna");
    Click(MainWindow->Start);
    PressCentres(FirstRowWin);
    EXPECT_EQ(Shown(),
              (std::vector<std::vector<std::string>>{{"Anna", "Bob", "0 wins, 1 loss, 0 draws"}}));
    MainWindow->ScoresDialog->Close();
    EXPECT_EQ(ScoresFile(), "glimmora scores 1\n\"Anna\" \"Bob\" 0 1 0\n");

    Restart();
    MainWindow->NameBox1->SetText("Anna");
    MainWindow->NameBox2->SetText("Bob");
    Click(MainWindow->Start);
    PressCentres(FirstRowWin);
    EXPECT_EQ(Shown(),
              (std::vector<std::vector<std::string>>{{"Anna", "Bob", "1 win, 1 loss, 0 draws"}}));
    EXPECT_NE(MainWindow->ScoresDialog->Text().find(ScoresPath()), std::string::npos);
}

// Against the computer the person's name and the computer's strength make the entry, the
// latest first; a reset asks, Cancel keeps everything, and Reset forgets it in the file too.
TEST_F(ScoresWindow, TheComputerCountsByItsStrengthAndResetAsksFirst) {
    MainWindow->PlayersComputer2->Click();
    MainWindow->StrengthItems.at(1)->Click();
    mover->Prefer({16, 17, 18, 19});
    Click(MainWindow->Start);
    for (int cell : {0, 2, 8, 40}) {
        PressCentre(cell);
        ASSERT_TRUE(QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 5000));
    }
    MainWindow->PlayersTwo->Click();
    MainWindow->NameBox2->SetText("Cleo");
    Click(MainWindow->Start);
    PressCentres({0, 16, 1, 17, 2, 18, 40, 19});
    const std::vector<std::vector<std::string>> both{
        {"Cleo", "Player 1", "1 win, 0 losses, 0 draws"},
        {"Player 1", "the computer at Strong", "0 wins, 1 loss, 0 draws"}};
    EXPECT_EQ(Shown(), both);

    ResetAnswering(QMessageBox::RejectRole);
    EXPECT_EQ(MainWindow->ScoresDialog->RowCount(), 2);
    ResetAnswering(QMessageBox::DestructiveRole);
    EXPECT_EQ(MainWindow->ScoresDialog->RowCount(), 0);
    EXPECT_FALSE(MainWindow->ScoresDialog->ActionButton()->isEnabled());
    EXPECT_EQ(ScoresFile(), "glimmora scores 1\n");
    EXPECT_TRUE(errors.empty());
}

// A file that holds no scores is left as it is and named in the dialog; this run's games count
// until it ends.
TEST_F(ScoresWindow, AFileOfNoScoresIsLeftAsItIs) {
    QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME") + "/glimmora");
    std::ofstream(ScoresPath(), std::ios::binary) << "my notes\n";
    Click(MainWindow->Start);
    PressCentres(FirstRowWin);
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{
                           {"Player 1", "Player 2", "1 win, 0 losses, 0 draws"}}));
    EXPECT_NE(MainWindow->ScoresDialog->Text().find(
                  "\"" + ScoresPath() +
                  "\" holds no scores: its first line is not \"glimmora scores 1\"."),
              std::string::npos);
    EXPECT_EQ(ScoresFile(), "my notes\n");
    EXPECT_TRUE(errors.empty());
}
