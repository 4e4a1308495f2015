// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the title screen, the window itself, pictures and failures.
#include "ScreenStates.h"
#include "WindowFixture.h"
#include "vcl/Bitmap.h"
#include "vcl/QtBridge.h"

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
    EXPECT_EQ(MainWindow->Controls().size(), std::size(TitleLayout));
    for (const Expected& e : TitleLayout) {
        SCOPED_TRACE(e.name);
        TControl* control = MainWindow->FindControl(e.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(KindOf(control), e.kind);
        EXPECT_EQ(control->Left(), e.left);
        EXPECT_EQ(control->Top(), e.top);
        EXPECT_EQ(control->Width(), e.width);
        EXPECT_EQ(control->Height(), e.height);
        EXPECT_EQ(CaptionOf(control), e.caption);
    }
    ExpectControls(TitleScreen);
    EXPECT_TRUE(MainWindow->HelpOff->Checked());
    EXPECT_FALSE(MainWindow->HelpOn->Checked());
}

// The window: caption, fixed client size below the menu bar, no maximise button, its blue.
TEST_F(TitleScreenTest, WindowHasItsFixedSizeAndLooks) {
    QWidget* window = MainWindow->Widget();
    EXPECT_EQ(MainWindow->Caption(), "Glimmora");
    EXPECT_EQ(MainWindow->ClientWidth(), 792);
    EXPECT_EQ(MainWindow->ClientHeight(), 553);
    EXPECT_EQ(window->minimumSize(), QSize(792, 553));
    EXPECT_EQ(window->maximumSize(), QSize(792, 553));
    // The menu bar lies above the client area, outside it.
    const int bar = MainWindow->Menu()->Bar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(window->mapTo(MainWindow->Window(), QPoint(0, 0)), QPoint(0, bar));
    EXPECT_EQ(MainWindow->Window()->size(), QSize(792, 553 + bar));
    EXPECT_FALSE(MainWindow->Window()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(MainWindow->Window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(FromQColor(Screenshot().pixelColor(10, 300)), 14844982);
}

// The tab order runs Start, Quit, the name boxes, Options, ..., Save, Load, "?".
TEST_F(TitleScreenTest, TabOrderFollowsTheLayout) {
    const char* order[] = {"Start", "Quit",    "Edit1",   "Edit2",        "Options",
                           "Exit",  "Button1", "Button2", "Button3",      "Button4",
                           "Save",  "Load",    "Button5", "RadioButton1", "RadioButton2"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(MainWindow->FindControl(order[i - 1])->Widget()->nextInFocusChain(),
                  MainWindow->FindControl(order[i])->Widget())
            << order[i - 1];
}

// Fonts, colours and cursors of the buttons and boxes, in the installed faces.
TEST_F(TitleScreenTest, ControlsUseTheirFontsAndColours) {
    auto palette = [](TControl* c, QPalette::ColorRole role) {
        return FromQColor(c->Widget()->palette().color(role));
    };
    EXPECT_EQ(palette(MainWindow->Start, QPalette::ButtonText), clGreen);
    EXPECT_EQ(palette(MainWindow->Quit, QPalette::ButtonText), clRed);
    EXPECT_EQ(palette(MainWindow->Options, QPalette::ButtonText), clBlack);
    EXPECT_EQ(palette(MainWindow->NameBox1, QPalette::Base), clInfoBk);
    EXPECT_EQ(MainWindow->Start->Widget()->font().pixelSize(), 17);
    EXPECT_TRUE(MainWindow->Start->Widget()->font().bold());
    EXPECT_EQ(MainWindow->Save->Widget()->font().pixelSize(), 16);
    EXPECT_EQ(MainWindow->HintButton->Widget()->font().pixelSize(), 29);
    EXPECT_EQ(MainWindow->HelpOff->Widget()->font().pixelSize(), 15);
    EXPECT_FALSE(MainWindow->HelpOff->Widget()->font().bold());
    EXPECT_EQ(QFontInfo(MainWindow->HintButton->Widget()->font()).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(MainWindow->Start->Widget()->font()).family(), "Linux Biolinum O");
    EXPECT_EQ(MainWindow->Start->Widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(MainWindow->NameBox1->MaxLength(), 8);
    EXPECT_EQ(MainWindow->NameBox2->MaxLength(), 8);
}

// Start-up draws the title banner, leaves the layers blank, and sets the status font.
TEST_F(TitleScreenTest, StartUpDrawsTheBannerAndPreparesTheSurfaces) {
    EXPECT_EQ(MainWindow->TitleBanner->Canvas()->Image(),
              Pictures().Title->Image().copy(0, 0, 892, 251));
    EXPECT_EQ(MainWindow->ReadyPicture->Canvas()->Image(), Pictures().Ready->Image());
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(LayerCanvas(k)->Blank());
        EXPECT_EQ(LayerCanvas(k)->Pixel(80, 80), clWhite);
    }
    const TFont& status = MainWindow->StatusLine->Canvas()->Font;
    EXPECT_EQ(status.Name, "Arial");
    EXPECT_EQ(status.Color, 319203);
    EXPECT_EQ(status.Height, 28);
    // The board's own background is read and sized, though nothing draws it.
    ASSERT_NE(Pictures().Background, nullptr);
    EXPECT_EQ(Pictures().Background->Width(), 160);
    EXPECT_EQ(Pictures().Background->Height(), 160);
    EXPECT_EQ(TheGame().Turn(), 0);
    EXPECT_TRUE(TheGame().BoardEnabled());
    EXPECT_TRUE(TheGame().Name(Player::First).empty());
    for (const auto& piece : Pictures().Pieces) EXPECT_TRUE(piece->Transparent);
    EXPECT_FALSE(Pictures().Highlight->Transparent);
}

// Quit closes the window and ends the message loop; the window's end frees the pictures it
// draws with, and the board's background stays with the window.
TEST_F(TitleScreenTest, QuitClosesTheWindowAndFreesThePictures) {
    Click(MainWindow->Quit);
    EXPECT_FALSE(MainWindow->Widget()->isVisible());
    // What destroying the window runs first.
    MainWindow->OnDestroy(MainWindow);
    EXPECT_EQ(Pictures().Empty, nullptr);
    EXPECT_EQ(Piece(9), nullptr);
    EXPECT_NE(Pictures().Background, nullptr);
    application->DestroyMainForm();
}

namespace {

class MissingPicture : public WindowFixture {
protected:
    MissingPicture() { createInSetUp = false; }

    // Creates the window in the working directory as it is: exactly one error, naming the
    // picture, and the program ends without showing the window.
    void CreateFailingOn(const std::string& name) {
        errors.clear();
        application.emplace(argc, nullptr);
        application->OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        application->CreateForm(MainWindow);
        EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file \"" + name + "\"."});
        EXPECT_EQ(application->Run(), 1);
        EXPECT_EQ(application->MainForm(), nullptr);
        application.reset();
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
