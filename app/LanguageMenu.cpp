// SPDX-License-Identifier: GPL-3.0-or-later
// View -> Language: the game in the language the desktop asks for, or the one the player
// chose, which lasts between runs. A change shows at once on every text of the window.
#include "app/Colours.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "vcl/Canvas.h"
#include "vcl/Languages.h"
#include "vcl/Translate.h"

#include <algorithm>

namespace {

// How the choice is stored: a shipped language's code, or this for English.
constexpr const char* LanguageKey = "Language";
constexpr const char* EnglishValue = "en";

} // namespace

void TMainWindow::BuildLanguageMenu() {
    TMenuItem* view = nullptr;
    for (const auto& menu : Menu()->Items())
        if (menu->Name == "ViewMenu") view = menu.get();
    LanguageMenu = view->AddMenu("ViewLanguage", Translate("TMainWindow", "&Language"));
    languages = ShippedLanguages();
    languages.insert(languages.begin(), "");
    for (const std::string& code : languages) {
        TMenuItem* item = LanguageMenu->Add("Language_" + (code.empty() ? EnglishValue : code),
                                            code.empty() ? "English" : LanguageName(code), 1);
        item->OnClick = [this](TObject* sender) { LanguageClick(sender); };
        LanguageItems.push_back(item);
    }
    LanguageItems.front()->SetChecked(true);
}

void TMainWindow::FollowDesktop(const std::vector<std::string>& wanted) {
    const std::string stored = Settings.ReadString(LanguageKey, "");
    const bool known = std::find(languages.begin(), languages.end(), stored) != languages.end();
    ShowLanguage(stored == EnglishValue ? ""
                 : known && !stored.empty()
                     ? stored
                     : ChosenLanguage(wanted, {languages.begin() + 1, languages.end()}));
}

void TMainWindow::LanguageClick(TObject* Sender) {
    const auto found = std::find(LanguageItems.begin(), LanguageItems.end(), Sender);
    const std::string& code = languages.at(static_cast<std::size_t>(found - LanguageItems.begin()));
    Settings.WriteString(LanguageKey, code.empty() ? EnglishValue : code);
    ShowLanguage(code);
}

void TMainWindow::ShowLanguage(const std::string& code) {
    if (!UseLanguage(code)) UseLanguage("");
    const auto chosen = std::find(languages.begin(), languages.end(), LanguageInUse());
    LanguageItems.at(static_cast<std::size_t>(chosen - languages.begin()))->SetChecked(true);
    Retranslate();
    Overlay->SetTexts({Translated(CubeDescription.Name), Translated(CubeDescription.PictureName),
                       Translated(CubeDescription.CellName)});
    LanguageMenu->SetCaption(Translate("TMainWindow", "&Language"));
    CaptionStrengths();
    // The dialogs are made again in the new language when next opened.
    HowToPlayDialog.reset();
    AboutDialog.reset();
    play.UseNames({{Translated(DefaultNameTexts[0]), Translated(DefaultNameTexts[1])},
                   Translated(ComputerNameText)});
    // The drawn texts: the status line's message, and the settings panel, wiped first so
    // that nothing of a longer text stays. It is painted again whenever it is opened.
    if (const std::optional<Message>& status = play.CurrentGame().Status())
        WriteStatus(*StatusLine, *status);
    TCanvas* settings = SettingsPanel->Canvas();
    settings->Brush.Color = clWhite;
    settings->FillRect(SettingsPanel->ClientRect());
    if (InSettings(play.CurrentScreen().Shown)) PaintSettingsPanel();
    if (Analysis) Analysis->Show();
}
