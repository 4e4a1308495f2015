// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu in the real window: each item can be chosen exactly when its button can be
// clicked, on every screen, and runs what the button runs, from the menu and by its keys.
#include "GamePositions.h"
#include "WindowFixture.h"
#include "vcl/MainMenu.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

enum class Scene { Title, Game, AfterAWin, AfterADraw, Settings, SettingsAfterAWin };
constexpr int Screens = 6;

// An item of the menu and the button it stands for, if any; whether the item can be
// chosen on each screen, in the order of Scene.
struct ItemRow {
    const char* Item;
    const char* Button;
    std::array<bool, Screens> Enabled;
};

const ItemRow GameItems[] = {
    {"GameNew", "Start", {true, false, true, true, false, false}},
    {"GameSave", "Save", {false, true, true, true, false, true}},
    {"GameLoad", "Load", {true, true, true, true, true, true}},
    {"GameUndo", nullptr, {false, true, true, true, false, false}},
    {"GameRedo", nullptr, {false, false, false, false, false, false}},
    {"GameHint", "Button5", {true, true, true, true, true, true}},
    {"GameSettings", "Options", {true, false, true, true, false, false}},
    {"GameQuit", "Quit", {true, true, true, true, false, false}},
    {"PlayersTwo", nullptr, {true, true, true, true, true, true}},
    {"PlayersComputer2", nullptr, {true, true, true, true, true, true}},
    {"PlayersComputer1", nullptr, {true, true, true, true, true, true}},
    {"Strength0", nullptr, {true, true, true, true, true, true}},
    {"HelpHowToPlay", nullptr, {true, true, true, true, true, true}},
    {"HelpAbout", nullptr, {true, true, true, true, true, true}},
};

std::string ScreenName(Scene screen) {
    static const char* const names[] = {"Title",      "Game",     "AfterAWin",
                                        "AfterADraw", "Settings", "SettingsAfterAWin"};
    return names[static_cast<int>(screen)];
}

class GameMenu : public WindowFixture {
protected:
    static TMenuItem* Item(const char* name) {
        TMenuItem* item = MainWindow->Menu()->Find(name);
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    void Reach(Scene screen) {
        switch (screen) {
        case Scene::Title:
            break;
        case Scene::Game:
            Click(MainWindow->Start);
            PressCentres({0, 1});
            break;
        case Scene::AfterAWin:
        case Scene::SettingsAfterAWin:
            Click(MainWindow->Start);
            PressCentres(WinningGame());
            ASSERT_EQ(TheGame().Finished(), 1);
            if (screen == Scene::SettingsAfterAWin) Click(MainWindow->Options);
            break;
        case Scene::AfterADraw:
            Click(MainWindow->Start);
            PressCentres(DrawnGame());
            ASSERT_EQ(TheGame().FilledCount(), 64);
            break;
        case Scene::Settings:
            Click(MainWindow->Options);
            break;
        }
    }
};

class GameMenuOnAScreen : public GameMenu, public testing::WithParamInterface<Scene> {};

} // namespace

// On every screen each item of the menu can be chosen exactly when its button can be
// clicked, as the table says.
TEST_P(GameMenuOnAScreen, ItemsAreEnabledExactlyWhenTheirButtonsAre) {
    Reach(GetParam());
    for (const ItemRow& row : GameItems) {
        SCOPED_TRACE(row.Item);
        EXPECT_EQ(Item(row.Item)->Enabled(), row.Enabled[static_cast<int>(GetParam())]);
        if (!row.Button) continue;
        const TControl* button = MainWindow->FindControl(row.Button);
        EXPECT_EQ(Item(row.Item)->Enabled(), button->Visible() && button->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GameMenuOnAScreen,
                         testing::Values(Scene::Title, Scene::Game, Scene::AfterAWin,
                                         Scene::AfterADraw, Scene::Settings,
                                         Scene::SettingsAfterAWin),
                         [](const testing::TestParamInfo<Scene>& info) {
                             return ScreenName(info.param);
                         });

// Each item runs its button's handler: New game starts, Settings opens the settings,
// Hint marks, Save writes the files, Load reads them back, Quit closes the window.
TEST_F(GameMenu, ItemsRunTheirButtons) {
    Item("GameNew")->Click();
    EXPECT_TRUE(MainWindow->Layer1->Visible());
    EXPECT_FALSE(MainWindow->Start->Enabled());
    PressCentres({0, 1, 4, 5, 8});
    Item("GameHint")->Click();
    EXPECT_TRUE(TheGame().HintsShown());
    EXPECT_EQ(CellImage(0, 12), CellPicture(Pictures().Hint.get()));
    Item("GameSave")->Click();
    EXPECT_EQ(folder.Read("abc.txt").substr(0, 16), "1200120010000000");
    PressCentre(9);
    Item("GameLoad")->Click();
    EXPECT_EQ(TheGame().Cells()[CellIndex(0, 9)], 0);
    EXPECT_EQ(TheGame().Turn(), 1);
    PressCentres({2, 12});
    ASSERT_EQ(TheGame().Finished(), 1);
    Item("GameSettings")->Click();
    EXPECT_TRUE(MainWindow->SettingsPanel->Visible());
    Click(MainWindow->Exit);
    Item("GameQuit")->Click();
    EXPECT_FALSE(MainWindow->Window()->isVisible());
    EXPECT_TRUE(errors.empty());
}

// The items take the platform's standard keys for New, Save, Open and Quit, and H.
TEST_F(GameMenu, ItemsTakeThePlatformsStandardKeys) {
    const std::pair<const char*, QKeySequence::StandardKey> rows[] = {
        {"GameNew", QKeySequence::New},   {"GameSave", QKeySequence::Save},
        {"GameLoad", QKeySequence::Open}, {"GameUndo", QKeySequence::Undo},
        {"GameRedo", QKeySequence::Redo}, {"GameQuit", QKeySequence::Quit}};
    for (const auto& [name, key] : rows) {
        SCOPED_TRACE(name);
        std::vector<std::string> expected;
        for (const QKeySequence& binding : QKeySequence::keyBindings(key))
            expected.push_back(binding.toString().toStdString());
        EXPECT_EQ(Item(name)->ShortCuts(), expected);
    }
    EXPECT_EQ(Item("GameHint")->ShortCuts(), std::vector<std::string>{"H"});
    EXPECT_TRUE(Item("GameSettings")->ShortCuts().empty());
}

// The keys choose the items; a name box keeps the letters typed into it.
TEST_F(GameMenu, KeysChooseTheItems) {
    ASSERT_TRUE(ActivateWindow());
    auto press = [](const char* item) {
        const std::vector<std::string> keys = Item(item)->ShortCuts();
        if (keys.empty()) return false;
        QTest::keySequence(MainWindow->Window(), QKeySequence(QString::fromStdString(keys[0])));
        return true;
    };
    MainWindow->NameBox1->SetText("Ann");
    QWidget* edit = MainWindow->NameBox1->Widget();
    edit->setFocus();
    QTest::keyClicks(edit, "Hh");
    EXPECT_EQ(MainWindow->NameBox1->Text(), "AnnHh");
    EXPECT_FALSE(TheGame().HintsShown());

    ASSERT_TRUE(press("GameNew"));
    ASSERT_TRUE(MainWindow->Layer1->Visible());
    EXPECT_EQ(TheGame().Name(Player::First), "AnnHh");
    PressCentres({0, 16, 1, 17, 2});
    ASSERT_TRUE(press("GameHint"));
    EXPECT_TRUE(TheGame().HintsShown());
    EXPECT_EQ(CellImage(0, 3), CellPicture(Pictures().Hint.get()));
    ASSERT_TRUE(press("GameSave"));
    EXPECT_EQ(folder.Read("options.txt"), "011");
    PressCentre(18);
    ASSERT_TRUE(press("GameLoad"));
    EXPECT_EQ(TheGame().Cells()[CellIndex(1, 2)], 0);
    // A desktop without a key for Quit closes the window through its own keys.
    if (press("GameQuit")) {
        EXPECT_FALSE(MainWindow->Window()->isVisible());
    }
    EXPECT_TRUE(errors.empty());
}

// New game chosen with the mouse from the menu bar starts the game.
TEST_F(GameMenu, ChoosingFromTheBarWithTheMouseStartsAGame) {
    QMenuBar* bar = MainWindow->Menu()->Bar();
    TMenuItem* game = Item("GameMenu");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game->Action()).center());
    QMenu* popup = game->Menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const QPoint at = popup->actionGeometry(Item("GameNew")->Action()).center();
    QTest::mouseMove(popup, at);
    QTest::mouseClick(popup, Qt::LeftButton, {}, at);
    EXPECT_TRUE(MainWindow->Layer1->Visible());
    EXPECT_FALSE(MainWindow->Start->Enabled());
}
