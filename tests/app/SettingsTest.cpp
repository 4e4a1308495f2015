// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen in the real window: opening and leaving it, its panel, the colour
// buttons, the help switch and Enter.
#include "GamePositions.h"
#include "ScreenPixels.h"
#include "ScreenStates.h"
#include "WindowFixture.h"
#include "app/Colours.h"
#include "cube/Cells.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/QtColor.h"

#include <QTest>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A swatch as it must look: a white 40 x 40 square outlined black with the piece over it.
QImage SwatchPicture(int colour) {
    TCanvas swatch(40, 40);
    swatch.Rectangle(0, 0, 40, 40);
    swatch.Draw(0, 0, *Piece(colour));
    return swatch.Image();
}

QImage Square(const TCanvas* canvas, int left, int top) {
    return canvas->Image().copy(left, top, 40, 40);
}

// A part of the panel holding only this text, written in this font on white.
QImage TextOnWhite(const QRect& part, const TFont& font, std::initializer_list<QPoint> places,
                   std::initializer_list<std::string> texts) {
    TCanvas expected(533, 273);
    expected.Font = font;
    auto text = texts.begin();
    for (QPoint place : places) expected.TextOut(place.x(), place.y(), *text++);
    return expected.Image().copy(part);
}

class Settings : public WindowFixture {
protected:
    void Open() {
        Click(MainWindow->Options);
        ASSERT_TRUE(MainWindow->Exit->Visible());
    }

    void PressCell(int layer, int pos) {
        Press(LayerImage(layer), CellCentre(pos).X, CellCentre(pos).Y);
    }

    void WinWithPillarZero() {
        Click(MainWindow->Start);
        for (auto [layer, pos] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}})
            PressCell(layer, pos);
        ASSERT_EQ(TheGame().Finished(), 1);
    }

    // Enter as the keyboard gives it: to the control with the focus, else to the window.
    void PressEnter() {
        QWidget* focused = MainWindow->Widget()->focusWidget();
        QTest::keyClick(focused ? focused : MainWindow->Widget(), Qt::Key_Return);
    }

    static void ExpectSwatches(int colour1, int colour2) {
        EXPECT_EQ(Square(MainWindow->SettingsPanel->Canvas(), 150, 120), SwatchPicture(colour1))
            << "player 1";
        EXPECT_EQ(Square(MainWindow->SettingsPanel->Canvas(), 320, 120), SwatchPicture(colour2))
            << "player 2";
    }
};

enum class Before { Nothing, AWin };

struct Origin {
    const char* Name;
    Before Done;
    std::vector<ShownControl> Screen;
};

void PrintTo(const Origin& origin, std::ostream* out) {
    *out << origin.Name;
}

class OpenedFrom : public Settings, public ::testing::WithParamInterface<Origin> {};

} // namespace

// Opening and leaving change exactly the controls of the settings screen's table: opening
// hides the side panel, leaving does not bring it back, and after a finished game the
// layers stay visible.
TEST_P(OpenedFrom, OpeningAndLeavingSetTheControls) {
    if (GetParam().Done == Before::AWin) WinWithPillarZero();
    ExpectControls(GetParam().Screen);
    Open();
    ExpectControls(Opened(GetParam().Screen));
    Click(MainWindow->Exit);
    ExpectControls(Left(Opened(GetParam().Screen)));
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenedFrom,
                         ::testing::Values(Origin{"TitleScreen", Before::Nothing, TitleScreen},
                                           Origin{"FinishedGame", Before::AWin, AfterAWin}),
                         [](const auto& info) { return std::string(info.param.Name); });

// While the settings screen is open, the unavailable Start, Quit and Options show their
// captions greyed, not green, red and black; leaving gives them their colours back.
TEST_F(Settings, UnavailableButtonsShowGreyedCaptions) {
    const std::pair<TButton*, TColor> buttons[] = {
        {MainWindow->Start, clGreen}, {MainWindow->Quit, clRed}, {MainWindow->Options, clBlack}};
    auto expectCaptions = [&](bool greyed) {
        for (const auto& [button, colour] : buttons) {
            SCOPED_TRACE(button->Name);
            const std::vector<QColor> caption = CaptionPixelsOf(button);
            EXPECT_EQ(Greyed(caption), greyed);
            EXPECT_EQ(NearColour(caption, ToQColor(colour)) > 20, !greyed);
        }
    };
    expectCaptions(false);
    Open();
    expectCaptions(true);
    Click(MainWindow->Exit);
    expectCaptions(false);
}

// The panel: the blue title, the label, the double frame with the names typed before
// opening, and each player's swatch; on screen where the panel lies.
TEST_F(Settings, OpeningPaintsThePanelWithTheTypedNames) {
    MainWindow->NameBox1->SetText("Anna");
    MainWindow->NameBox2->SetText("Bori");
    Open();
    EXPECT_EQ(TheGame().Name(Player::First), "Anna");
    EXPECT_EQ(TheGame().Name(Player::Second), "Bori");
    const TCanvas* panel = MainWindow->SettingsPanel->Canvas();

    const QRect title(0, 0, 533, 118);
    EXPECT_EQ(panel->Image().copy(title),
              TextOnWhite(title, {"Arial", WindowBlue, 40}, {{145, 35}}, {"Game settings"}));
    const QRect label(0, 205, 533, 68);
    EXPECT_EQ(panel->Image().copy(label),
              TextOnWhite(label, {"Copperplate Gothic Light", WindowBlue, 25}, {{80, 220}},
                          {"The computer help "}));
    const QRect names(94, 169, 325, 27);
    EXPECT_EQ(panel->Image().copy(names), TextOnWhite(names, {"Comic Sans MS", WindowBlue, 25},
                                                      {{135, 170}, {300, 170}}, {"Anna", "Bori"}));

    // Two black outlines three pixels apart, white between them and around them.
    auto outlined = [&](int left, int top, int right, int bottom) {
        for (int x = left; x < right; ++x)
            for (int y : {top, bottom - 1})
                if (panel->Pixel(x, y) != clBlack) return false;
        for (int y = top; y < bottom; ++y)
            for (int x : {left, right - 1})
                if (panel->Pixel(x, y) != clBlack) return false;
        return true;
    };
    EXPECT_TRUE(outlined(90, 165, 423, 200));
    EXPECT_TRUE(outlined(93, 168, 420, 197));
    for (int k : {1, 2}) {
        EXPECT_EQ(panel->Pixel(90 + k, 182), clWhite);
        EXPECT_EQ(panel->Pixel(422 - k, 182), clWhite);
        EXPECT_EQ(panel->Pixel(250, 165 + k), clWhite);
        EXPECT_EQ(panel->Pixel(250, 199 - k), clWhite);
    }
    EXPECT_EQ(panel->Pixel(89, 182), clWhite);
    EXPECT_EQ(panel->Pixel(423, 182), clWhite);
    EXPECT_EQ(panel->Pixel(250, 164), clWhite);
    EXPECT_EQ(panel->Pixel(250, 200), clWhite);

    ExpectSwatches(0, 1);

    // Above the colour buttons nothing covers the panel on screen.
    const QImage shot = Screenshot();
    EXPECT_EQ(shot.copy(196, 256, 533, 115), panel->Image().copy(0, 0, 533, 115));
    EXPECT_EQ(shot.copy(196, 256 + 160, 533, 45), panel->Image().copy(0, 160, 533, 45));
    Click(MainWindow->Exit);
    // Left of the name boxes and above the ready picture the window's blue shows again.
    EXPECT_EQ(FromQColor(Screenshot().pixelColor(205, 390)), WindowBlue);
}

namespace {

struct ColourPress {
    const char* Button;
    int Before1, Before2;
    int After1, After2;
};

// Up and Down of each player, from colours a loaded game left; the steps themselves are the
// rules' own cases.
const ColourPress ColourPresses[] = {
    {"Button1", 3, 7, 4, 7},
    {"Button2", 5, 2, 4, 2},
    {"Button3", 7, 6, 7, 8},
    {"Button4", 9, 0, 9, 8},
};

void PrintTo(const ColourPress& press, std::ostream* out) {
    *out << press.Button << " from " << press.Before1 << " and " << press.Before2;
}

class ColourButton : public Settings, public ::testing::WithParamInterface<ColourPress> {};

} // namespace

// Each button steps its own player's colour at once and redraws that player's swatch only.
TEST_P(ColourButton, StepsItsPlayersColourAndRedrawsItsSwatch) {
    const ColourPress& press = GetParam();
    // A full cube: the loaded game is over, and the settings can be opened.
    folder.Write("options.txt",
                 std::to_string(press.Before1) + std::to_string(press.Before2) + "0");
    folder.Write("abc.txt", std::string(DrawnCells()));
    Click(MainWindow->Load);
    Open();
    ExpectSwatches(press.Before1, press.Before2);
    Click(MainWindow->Find<TButton>(press.Button));
    EXPECT_EQ(TheGame().Colour(Player::First), press.After1);
    EXPECT_EQ(TheGame().Colour(Player::Second), press.After2);
    ExpectSwatches(press.After1, press.After2);
}

INSTANTIATE_TEST_SUITE_P(Examples, ColourButton, ::testing::ValuesIn(ColourPresses),
                         [](const auto& info) {
                             const ColourPress& p = info.param;
                             return std::string(p.Button) + "From" + std::to_string(p.Before1) +
                                    "And" + std::to_string(p.Before2);
                         });

// Nine presses of Up walk player 1 through the nine colours player 2 does not hold and back;
// Down walks player 2 the other way round the same way.
TEST_F(Settings, RepeatedStepsVisitEveryFreeColourOnce) {
    Open();
    std::vector<int> seen;
    for (int k = 0; k < 9; ++k) {
        Click(MainWindow->Colour1Up);
        seen.push_back(TheGame().Colour(Player::First));
        ExpectSwatches(TheGame().Colour(Player::First), 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 0}));
    seen.clear();
    for (int k = 0; k < 9; ++k) {
        Click(MainWindow->Colour2Down);
        seen.push_back(TheGame().Colour(Player::Second));
        ExpectSwatches(0, TheGame().Colour(Player::Second));
    }
    EXPECT_EQ(seen, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// The next game draws each player's pieces and side-panel swatch in the chosen colour.
TEST_F(Settings, TheNextGameUsesTheChosenColours) {
    Open();
    Click(MainWindow->Colour1Up);
    Click(MainWindow->Colour2Down);
    ASSERT_EQ(TheGame().Colour(Player::First), 2);
    ASSERT_EQ(TheGame().Colour(Player::Second), 0);
    Click(MainWindow->Exit);
    Click(MainWindow->Start);
    PressCell(0, 0);
    PressCell(2, 9);
    EXPECT_EQ(CellImage(0, 0), CellPicture(Piece(2)));
    EXPECT_EQ(CellImage(2, 9), CellPicture(Piece(0)));
    EXPECT_EQ(Square(MainWindow->SidePanel->Canvas(), 110, 15), SwatchPicture(2));
    EXPECT_EQ(Square(MainWindow->SidePanel->Canvas(), 110, 65), SwatchPicture(0));
}

// Opening shows the current choices: those made before, and those a load brought, which Up
// and Down then step from.
TEST_F(Settings, OpeningShowsTheCurrentChoices) {
    Open();
    Click(MainWindow->Colour1Up);
    Click(MainWindow->Colour1Up);
    Click(MainWindow->Exit);
    Open();
    ExpectSwatches(3, 1);
    Click(MainWindow->Exit);

    folder.Write("options.txt", "460");
    folder.Write("abc.txt", std::string(DrawnCells()));
    Click(MainWindow->Load);
    ASSERT_EQ(TheGame().Colour(Player::First), 4);
    ASSERT_EQ(TheGame().Colour(Player::Second), 6);
    Open();
    ExpectSwatches(4, 6);
    Click(MainWindow->Colour1Up);
    Click(MainWindow->Colour2Down);
    ExpectSwatches(5, 4);
}

namespace {

enum class Act { Open, Exit, ClickOff, ClickOn, Ask, WinAGame };

struct HelpStep {
    Act Action;
    bool OffSelected, OnSelected;
    int HelpOn, HintsShown;
};

} // namespace

// The radio buttons switch the help when they become selected; one of them is always the
// only one selected, a click on the selected one changes nothing, and the choice survives
// leaving the screen and playing a game.
TEST_F(Settings, RadioButtonsSwitchTheHelp) {
    const HelpStep steps[] = {
        {Act::Open, true, false, 0, 0},     {Act::Ask, true, false, 0, 1},
        {Act::ClickOff, true, false, 0, 1}, {Act::ClickOn, false, true, 1, 1},
        {Act::ClickOn, false, true, 1, 1},  {Act::ClickOff, true, false, 0, 0},
        {Act::ClickOn, false, true, 1, 1},  {Act::Exit, false, true, 1, 1},
        {Act::WinAGame, false, true, 1, 0}, {Act::Open, false, true, 1, 0},
        {Act::ClickOn, false, true, 1, 0},  {Act::ClickOff, true, false, 0, 0},
    };
    for (const HelpStep& step : steps) {
        SCOPED_TRACE("step " + std::to_string(&step - steps));
        switch (step.Action) {
        case Act::Open:
            Open();
            break;
        case Act::Exit:
            Click(MainWindow->Exit);
            break;
        case Act::ClickOff:
            QTest::mouseClick(MainWindow->HelpOff->Widget(), Qt::LeftButton);
            break;
        case Act::ClickOn:
            QTest::mouseClick(MainWindow->HelpOn->Widget(), Qt::LeftButton);
            break;
        case Act::Ask:
            Click(MainWindow->HintButton);
            break;
        case Act::WinAGame:
            WinWithPillarZero();
            break;
        }
        EXPECT_EQ(MainWindow->HelpOff->Checked(), step.OffSelected);
        EXPECT_EQ(MainWindow->HelpOn->Checked(), step.OnSelected);
        EXPECT_EQ(TheGame().HelpOn(), step.HelpOn);
        EXPECT_EQ(TheGame().HintsShown(), step.HintsShown);
    }
}

namespace {

struct EnterCase {
    const char* Name;
    // Puts the focus somewhere on the opened screen.
    const char* Focus;
    bool ClosesTheScreen;
};

void PrintTo(const EnterCase& enter, std::ostream* out) {
    *out << enter.Name;
}

class EnterKey : public Settings, public ::testing::WithParamInterface<EnterCase> {};

} // namespace

// Enter presses Exit, the window's default button, unless another button has the focus.
TEST_P(EnterKey, PressesExitUnlessAnotherButtonHasTheFocus) {
    Open();
    const std::string focus = GetParam().Focus;
    if (focus == "none") {
        if (QWidget* focused = MainWindow->Widget()->focusWidget()) focused->clearFocus();
        ASSERT_EQ(MainWindow->Widget()->focusWidget(), nullptr);
    } else if (!focus.empty()) {
        MainWindow->FindControl(focus)->Widget()->setFocus();
    }
    PressEnter();
    EXPECT_EQ(MainWindow->Exit->Visible(), !GetParam().ClosesTheScreen);
    EXPECT_EQ(MainWindow->Start->Enabled(), GetParam().ClosesTheScreen);
    EXPECT_EQ(TheGame().Colour(Player::First), focus == "Button1" ? 2 : 0);
    EXPECT_EQ(TheGame().HintsShown(), focus == "Button5");
}

INSTANTIATE_TEST_SUITE_P(Focus, EnterKey,
                         ::testing::Values(EnterCase{"AsTheClickOnOptionsLeftIt", "", true},
                                           EnterCase{"Nowhere", "none", true},
                                           EnterCase{"OnARadioButton", "RadioButton2", true},
                                           EnterCase{"OnUp", "Button1", false},
                                           EnterCase{"OnTheHintButton", "Button5", false}),
                         [](const auto& info) { return std::string(info.param.Name); });
