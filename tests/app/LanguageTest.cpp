// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the player's language: View -> Language lists English and every shipped
// language by its own name; a choice changes every text at once and lasts between runs; the
// desktop's language is taken when the player chose none; English again is the described
// window, pixel for pixel.
#include "WindowFixture.h"
#include "vcl/Canvas.h"
#include "vcl/Languages.h"
#include "vcl/Translate.h"

#include <QTest>
#include <QWidget>

namespace {

class Language : public WindowFixture {
protected:
    void TearDown() override {
        UseLanguage("");
        WindowFixture::TearDown();
    }

    // Chooses the language of that name from the menu, as the player does.
    static void Choose(const std::string& name) {
        for (TMenuItem* item : MainWindow->LanguageItems)
            if (item->Caption() == name) return item->Click();
        FAIL() << "no language " << name;
    }

    static std::string Chosen() {
        for (TMenuItem* item : MainWindow->LanguageItems)
            if (item->Checked()) return item->Caption();
        return "";
    }

    // What a new run of the program finds: the window made again, told what the desktop
    // asks for.
    void Restart(const std::vector<std::string>& desktop) {
        WindowFixture::TearDown();
        CreateWindow();
        MainWindow->FollowDesktop(desktop);
    }

    static std::string AccessibleName(TControl* control) {
        return control->Widget()->accessibleName().toStdString();
    }
};

} // namespace

// English is always there and comes first, then the shipped languages by their codes, each
// as its speakers write its name.
TEST_F(Language, TheMenuNamesEveryLanguageInItsOwnWords) {
    std::vector<std::string> captions;
    for (TMenuItem* item : MainWindow->LanguageItems) captions.push_back(item->Caption());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"English", "Čeština", "Deutsch", "Español", "Français",
                                        "Magyar", "Italiano", "Nederlands", "Polski",
                                        "Português (Brasil)", "Русский", "Svenska", "Українська"}));
    EXPECT_EQ(Chosen(), "English");
    EXPECT_EQ(ShippedLanguages(),
              (std::vector<std::string>{"cs", "de", "es", "fr", "hu", "it", "nl", "pl", "pt_BR",
                                        "ru", "sv", "uk"}));
}

// The captions, the menus, the names for assistive technology, the dialogs and the status
// line all change at once, in the middle of a game.
TEST_F(Language, AChoiceChangesEveryTextAtOnce) {
    Click(MainWindow->Start);
    PressCentre(0);
    Choose("Deutsch");
    EXPECT_EQ(Chosen(), "Deutsch");
    EXPECT_EQ(MainWindow->Quit->Caption(), "Beenden");
    EXPECT_EQ(MainWindow->HelpOn->Caption(), "an");
    EXPECT_EQ(MainWindow->Menu()->Items()[0]->Caption(), "&Spiel");
    EXPECT_EQ(MainWindow->GameUndo->Caption(), "&Rückgängig");
    EXPECT_EQ(MainWindow->LanguageMenu->Caption(), "&Sprache");
    EXPECT_EQ(AccessibleName(MainWindow->NameBox1), "Name von Spieler 1");
    EXPECT_EQ(MainWindow->Overlay->Texts().Name, "Der Würfel");
    EXPECT_EQ(MainWindow->Caption(), "Glimmora");
    // The game keeps the names it began with.
    EXPECT_EQ(AccessibleName(MainWindow->StatusLine), "Player 2 ist am Zug.");
    MainWindow->Menu()->Find("HelpHowToPlay")->Click();
    EXPECT_EQ(MainWindow->HowToPlayDialog->Caption(), "Spielanleitung");
    MainWindow->HowToPlayDialog->Close();

    Choose("Français");
    EXPECT_EQ(MainWindow->Quit->Caption(), "Quitter");
    EXPECT_EQ(AccessibleName(MainWindow->StatusLine), "À Player 2 de jouer.");
    MainWindow->Menu()->Find("HelpAbout")->Click();
    EXPECT_EQ(MainWindow->AboutDialog->Caption(), "À propos de Glimmora");
    MainWindow->AboutDialog->Close();
}

class LanguageWithEngine : public Language {
protected:
    LanguageWithEngine() { realEngine = true; }
};

// The engine's levels of strength read in the language too.
TEST_F(LanguageWithEngine, TheStrengthsReadInTheLanguage) {
    Choose("Deutsch");
    std::vector<std::string> captions;
    for (TMenuItem* item : MainWindow->StrengthItems) captions.push_back(item->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Anfänger", "Gut", "Stark", "Perfekt"}));
}

// A name box left as it was shows the default name of the language, or the computer's; a
// name the player typed stays.
TEST_F(Language, AnUntouchedNameFollowsTheLanguage) {
    MainWindow->NameBox1->SetText("Anna");
    MainWindow->PlayersComputer2->Click();
    Choose("Français");
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Anna");
    EXPECT_EQ(MainWindow->NameBox2->Text(), "Ordi");
    MainWindow->PlayersTwo->Click();
    EXPECT_EQ(MainWindow->NameBox2->Text(), "Joueur 2");
    Choose("Svenska");
    EXPECT_EQ(MainWindow->NameBox2->Text(), "Spelare2");
    Choose("English");
    EXPECT_EQ(MainWindow->NameBox2->Text(), "Player 2");
    Click(MainWindow->Start);
    EXPECT_EQ(TheGame().Name(Player::First), "Anna");
    EXPECT_EQ(TheGame().Name(Player::Second), "Player 2");
}

// Without a choice of the player the desktop's language is taken; a choice, English
// included, lasts between runs whatever the desktop asks for.
TEST_F(Language, TheDesktopsLanguageUnlessThePlayerChoseOne) {
    MainWindow->FollowDesktop({"ja_JP.UTF-8", "pt_BR.UTF-8"});
    EXPECT_EQ(Chosen(), "Português (Brasil)");
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Jogador1");
    Restart({});
    EXPECT_EQ(Chosen(), "English");
    EXPECT_EQ(MainWindow->Start->Caption(), "Start");
    Choose("Русский");
    Restart({"de_DE.UTF-8"});
    EXPECT_EQ(Chosen(), "Русский");
    EXPECT_EQ(MainWindow->NameBox1->Text(), "Игрок 1");
    Choose("English");
    Restart({"de_DE.UTF-8"});
    EXPECT_EQ(Chosen(), "English");
    EXPECT_EQ(MainWindow->Quit->Caption(), "Quit");
}

// After another language, English shows the described window again exactly: the drawn
// texts are wiped and written again, nothing of a longer translation stays.
TEST_F(Language, EnglishAgainIsTheDescribedWindowPixelForPixel) {
    Click(MainWindow->Options);
    const QImage settings = Screenshot();
    Choose("Magyar");
    EXPECT_NE(Screenshot(), settings);
    Choose("English");
    EXPECT_EQ(Screenshot(), settings);
    Click(MainWindow->Exit);

    Click(MainWindow->Start);
    PressCentres({0, 1});
    const QImage game = Screenshot();
    Choose("Polski");
    Choose("English");
    EXPECT_EQ(Screenshot(), game);
}

// A language the program does not hold leaves it in English.
TEST_F(Language, AnUnknownLanguageIsEnglish) {
    EXPECT_FALSE(UseLanguage("xx"));
    EXPECT_EQ(LanguageInUse(), "");
    EXPECT_EQ(Translate("TMainWindow", "Quit"), "Quit");
    EXPECT_TRUE(UseLanguage("cs"));
    EXPECT_EQ(LanguageInUse(), "cs");
    EXPECT_EQ(Translate("TMainWindow", "Quit"), "Konec");
}

// A number in a text takes the plural form its language gives it: the scores' counts.
TEST_F(Language, ANumberTakesThePluralFormOfTheLanguage) {
    const auto wins = [](int n) { return TranslateNumber("TMainWindow", "%n win", "%n wins", n); };
    EXPECT_EQ(wins(1), "1 win");
    EXPECT_EQ(wins(5), "5 wins");
    Choose("Polski");
    for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
             {1, "1 wygrana"}, {3, "3 wygrane"}, {5, "5 wygranych"}, {22, "22 wygrane"}})
        EXPECT_EQ(wins(n), text);
    Choose("Русский");
    for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
             {21, "21 победа"}, {3, "3 победы"}, {11, "11 побед"}})
        EXPECT_EQ(wins(n), text);
    Choose("Deutsch");
    EXPECT_EQ(wins(1), "1 Sieg");
    EXPECT_EQ(wins(2), "2 Siege");
}
