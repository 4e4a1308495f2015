// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's construction, start-up and end, and the screen applied to its controls.
#include "app/MainWindow.h"

#include "app/Colours.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"

#include <variant>

TMainWindow* MainWindow = nullptr;

namespace {

// The control of a row of the window's description.
TControl* ControlOf(const TMainWindow& form, Control control) {
    const auto& row = MainWindowDescription.Controls[static_cast<int>(control)];
    return std::visit([&form](auto field) -> TControl* { return form.*field; }, row.Field);
}

} // namespace

TMainWindow::TMainWindow() : TForm(MainWindowDescription) {
    Bind(this, MainWindowDescription);
    BindBoard(this, MainWindowDescription, CubeDescription);
    Analysis = std::make_unique<TAnalysisPanel>(*this, play);
    RestoreView();
    ShowRecentFiles();
    RestoreChoices();
    BuildLanguageMenu();
}

void TMainWindow::FormCreate(TObject*) {
    pictures.Load();
    // The drawing surfaces are taken now, for the swatches on the two panels among them.
    for (TImage* layer : Layers()) layer->Canvas();
    swatches.emplace(*SettingsPanel->Canvas(), *SidePanel->Canvas(), pictures);

    ShowScreen(play.CurrentScreen());

    StatusLine->Canvas()->Font.Name = "Arial";
    StatusLine->Canvas()->Font.Color = StatusYellow;
    StatusLine->Canvas()->Font.Height = 28;

    TitleBanner->Canvas()->Draw(0, 0, *pictures.Title);
    ReadyPicture->Canvas()->Draw(0, 0, *pictures.Ready);

    SetLeft((Screen->Width() - Width()) / 2);
    SetTop((Screen->Height() - Height()) / 2);
}

void TMainWindow::FormDestroy(TObject*) {
    pictures.Free();
}

void TMainWindow::QuitClick(TObject*) {
    Close();
}

// Every control takes the state the screen's table gives it, whatever it had: first the
// controls that come or become enabled, then those that go, so that a control that loses the
// focus finds the new screen's controls there, as the screens have always been changed. New
// game can be chosen but on the settings screen, also while Start waits for the game's end.
void TMainWindow::ShowScreen(const ScreenState& screen) {
    const std::array<ControlState, ControlCount> states = ControlsOn(screen);
    for (bool coming : {true, false})
        for (int k = 0; k < ControlCount; ++k) {
            TControl* control = ControlOf(*this, static_cast<Control>(k));
            if (states[k].Visible == coming) control->SetVisible(coming);
            if (states[k].Enabled == coming) control->SetEnabled(coming);
        }
    GameNew->SetEnabled(!InSettings(screen.Shown));
}

std::string TMainWindow::NameBoxText(Player player) const {
    return (player == Player::First ? NameBox1 : NameBox2)->Text();
}

void TMainWindow::SetNameBoxText(Player player, const std::string& text) {
    (player == Player::First ? NameBox1 : NameBox2)->SetText(text);
}
