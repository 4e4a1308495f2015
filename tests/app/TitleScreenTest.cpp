// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the title screen, the window itself, pictures and failures.
#include "ScreenStates.h"
#include "WindowFixture.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"
#include "vcl/Bitmap.h"
#include "vcl/QtColor.h"

#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct Expected {
    const char* name;
    const char* kind;
    int left, top, width, height;
    const char* caption;
};

// The controls of the title screen as the player must find them (shown and available as the
// screen's table has them).
const Expected TitleLayout[] = {
    {"Image1", "picture", 21, 34, 160, 160, ""},
    {"Image2", "picture", 218, 34, 160, 160, ""},
    {"Image3", "picture", 414, 34, 160, 160, ""},
    {"Image4", "picture", 611, 34, 160, 160, ""},
    {"Image5", "picture", 400, 257, 337, 136, ""},
    {"Image6", "picture", 196, 256, 533, 273, ""},
    {"Image7", "picture", 1, 0, 892, 251, ""},
    {"Image8", "picture", 228, 405, 583, 144, ""},
    {"Image9", "picture", 215, 259, 180, 136, ""},
    {"Start", "button", 19, 261, 167, 36, "Start"},
    {"Quit", "button", 19, 512, 167, 36, "Quit"},
    {"Edit1", "edit", 232, 295, 136, 27, "Player 1"},
    {"Edit2", "edit", 232, 340, 136, 27, "Player 2"},
    {"Options", "button", 19, 451, 167, 36, "Options"},
    {"Exit", "button", 639, 492, 83, 28, "Exit"},
    {"Button1", "button", 287, 377, 48, 18, "Up"},
    {"Button2", "button", 287, 398, 48, 18, "Down"},
    {"Button3", "button", 564, 377, 47, 18, "Up"},
    {"Button4", "button", 564, 398, 47, 18, "Down"},
    {"Save", "button", 19, 326, 167, 36, "Save"},
    {"Load", "button", 19, 388, 167, 36, "Load"},
    {"Button5", "button", 737, 259, 34, 28, "?"},
    {"RadioButton1", "radio", 519, 497, 67, 19, "is off"},
    {"RadioButton2", "radio", 519, 471, 67, 19, "is on"},
};

std::string KindOf(TControl* control) {
    if (dynamic_cast<TImage*>(control)) return "picture";
    if (dynamic_cast<TButton*>(control)) return "button";
    if (dynamic_cast<TEdit*>(control)) return "edit";
    if (dynamic_cast<TRadioButton*>(control)) return "radio";
    return "?";
}

std::string CaptionOf(TControl* control) {
    if (auto* button = dynamic_cast<TButton*>(control)) return button->Caption();
    if (auto* edit = dynamic_cast<TEdit*>(control)) return edit->Text();
    if (auto* radio = dynamic_cast<TRadioButton*>(control)) return radio->Caption();
    return "";
}

using TitleScreenTest = WindowFixture;

} // namespace

// Every control of the title screen: kind, place, size, caption, visibility, availability.
TEST_F(TitleScreenTest, ControlsMatchTheTitleScreen) {
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(Form1->Controls().size(), std::size(TitleLayout));
    for (const Expected& e : TitleLayout) {
        SCOPED_TRACE(e.name);
        TControl* control = Form1->FindControl(e.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(KindOf(control), e.kind);
        EXPECT_EQ(control->Left(), e.left);
        EXPECT_EQ(control->Top(), e.top);
        EXPECT_EQ(control->Width(), e.width);
        EXPECT_EQ(control->Height(), e.height);
        EXPECT_EQ(CaptionOf(control), e.caption);
    }
    ExpectControls(TitleScreen);
    EXPECT_TRUE(Form1->RadioButton1->Checked());
    EXPECT_FALSE(Form1->RadioButton2->Checked());
}

// The window: caption, fixed client size below the menu bar, no maximise button, its blue.
TEST_F(TitleScreenTest, WindowHasItsFixedSizeAndLooks) {
    QWidget* window = Form1->Widget();
    EXPECT_EQ(Form1->Caption(), "Glimmora");
    EXPECT_EQ(Form1->ClientWidth(), 792);
    EXPECT_EQ(Form1->ClientHeight(), 553);
    EXPECT_EQ(window->minimumSize(), QSize(792, 553));
    EXPECT_EQ(window->maximumSize(), QSize(792, 553));
    // The menu bar lies above the client area, outside it.
    const int bar = Form1->Menu()->Bar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(window->mapTo(Form1->Window(), QPoint(0, 0)), QPoint(0, bar));
    EXPECT_EQ(Form1->Window()->size(), QSize(792, 553 + bar));
    EXPECT_FALSE(Form1->Window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(Form1->Window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(FromQColor(Screenshot().pixelColor(10, 300)), 14844982);
}

// The tab order runs Start, Quit, the name boxes, Options, ..., Save, Load, "?".
TEST_F(TitleScreenTest, TabOrderFollowsTheLayout) {
    const char* order[] = {"Start", "Quit",    "Edit1",   "Edit2",        "Options",
                           "Exit",  "Button1", "Button2", "Button3",      "Button4",
                           "Save",  "Load",    "Button5", "RadioButton1", "RadioButton2"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(Form1->FindControl(order[i - 1])->Widget()->nextInFocusChain(),
                  Form1->FindControl(order[i])->Widget())
            << order[i - 1];
}

// Fonts, colours and cursors of the buttons and boxes, in the installed faces.
TEST_F(TitleScreenTest, ControlsUseTheirFontsAndColours) {
    auto palette = [](TControl* c, QPalette::ColorRole role) {
        return FromQColor(c->Widget()->palette().color(role));
    };
    EXPECT_EQ(palette(Form1->Start, QPalette::ButtonText), clGreen);
    EXPECT_EQ(palette(Form1->Quit, QPalette::ButtonText), clRed);
    EXPECT_EQ(palette(Form1->Options, QPalette::ButtonText), clBlack);
    EXPECT_EQ(palette(Form1->Edit1, QPalette::Base), clInfoBk);
    EXPECT_EQ(Form1->Start->Widget()->font().pixelSize(), 17);
    EXPECT_TRUE(Form1->Start->Widget()->font().bold());
    EXPECT_EQ(Form1->Save->Widget()->font().pixelSize(), 16);
    EXPECT_EQ(Form1->Button5->Widget()->font().pixelSize(), 29);
    EXPECT_EQ(Form1->RadioButton1->Widget()->font().pixelSize(), 15);
    EXPECT_FALSE(Form1->RadioButton1->Widget()->font().bold());
    EXPECT_EQ(QFontInfo(Form1->Button5->Widget()->font()).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(Form1->Start->Widget()->font()).family(), "Linux Biolinum O");
    EXPECT_EQ(Form1->Start->Widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Form1->Edit1->MaxLength(), 8);
    EXPECT_EQ(Form1->Edit2->MaxLength(), 8);
}

// Start-up draws the title banner, leaves the layers blank, and sets the status font.
TEST_F(TitleScreenTest, StartUpDrawsTheBannerAndPreparesTheSurfaces) {
    EXPECT_EQ(Form1->Image7->Canvas()->Image(), TitlePicture->Image().copy(0, 0, 892, 251));
    EXPECT_EQ(Form1->Image8->Canvas()->Image(), ReadyPicture->Image());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(LayerCanvas[k], LayerImages[k]->Canvas());
        EXPECT_EQ(LayerCanvas[k]->Pixel(80, 80), clWhite);
    }
    EXPECT_EQ(SettingsCanvas, Form1->Image6->Canvas());
    EXPECT_EQ(PanelCanvas, Form1->Image9->Canvas());
    EXPECT_EQ(StatusLine, Form1->Image5);
    const TFont& status = Form1->Image5->Canvas()->Font;
    EXPECT_EQ(status.Name, "Arial");
    EXPECT_EQ(status.Color, 319203);
    EXPECT_EQ(status.Height, 28);
    ASSERT_NE(Board, nullptr);
    EXPECT_EQ(GameState.Turn, 0);
    EXPECT_EQ(GameState.BoardEnabled, 1);
    EXPECT_TRUE(Player1Name.empty());
    for (TBitmap* piece : PiecePictures) EXPECT_TRUE(piece->Transparent);
    EXPECT_FALSE(HighlightPicture->Transparent);
}

// Quit closes the window and ends the message loop; the pictures are freed.
TEST_F(TitleScreenTest, QuitClosesTheWindowAndFreesThePictures) {
    Click(Form1->Quit);
    EXPECT_FALSE(Form1->Widget()->isVisible());
    application->DestroyMainForm();
    EXPECT_EQ(EmptyPicture, nullptr);
    EXPECT_EQ(PiecePictures[9], nullptr);
    EXPECT_NE(Board, nullptr);
}

namespace {

class MissingPicture : public WindowFixture {
protected:
    MissingPicture() { createInSetUp = false; }

    // Creates the window in the working directory as it is: exactly one error, naming the
    // picture, and the program ends without showing the window.
    void CreateFailingOn(const std::string& name) {
        errors.clear();
        GameState = TGameState{};
        application.emplace(argc, nullptr);
        application->OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        application->CreateForm(Form1);
        EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file \"" + name + "\"."});
        EXPECT_EQ(application->Run(), 1);
        EXPECT_EQ(application->MainForm(), nullptr);
        EXPECT_EQ(PiecePictures[0], nullptr);
        application.reset();
        delete Board;
        Board = nullptr;
    }
};

std::string PictureBytes(const QString& name) {
    QFile file(QDir(PicturesFolder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

// One missing picture: one error naming it, and the program ends without showing the window.
TEST_F(MissingPicture, IsReportedOnceAndEndsTheProgram) {
    for (const char* name : {"o4.bmp", "B.bmp", "kesz.bmp", "hatter.bmp"}) {
        SCOPED_TRACE(name);
        WorkingFolder partial(true, name);
        CreateFailingOn(name);
    }
}

// A picture of the working directory that cannot be read is reported the same way, though
// the installed one of that name could be drawn: only an absent picture is taken from there.
TEST_F(MissingPicture, UnreadableOneIsReportedThoughOneIsInstalled) {
    TBitmap::SearchPath = {PicturesFolder().toStdString()};
    const std::string title = PictureBytes("glimmora.bmp");
    const std::pair<const char*, std::string> cases[] = {
        {"semmi.bmp", PictureBytes("semmi.bmp").substr(0, 100)},
        {"glimmora.bmp", title.substr(0, title.size() / 2)},
        {"o4.bmp", "BM not really a bitmap"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        WorkingFolder partial(true, name);
        partial.Write(name, content);
        CreateFailingOn(name);
    }
    TBitmap::SearchPath.clear();
}
