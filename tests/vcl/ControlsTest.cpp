// SPDX-License-Identifier: GPL-3.0-or-later
// Controls and window: transparency, handlers and their errors, Enter, length limits.
#include "FractionalPress.h"
#include "ScreenPixels.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Edit.h"
#include "vcl/Exceptions.h"
#include "vcl/QtColor.h"
#include "vcl/RadioButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr TColor Blue = RGBColor(54, 132, 226);
constexpr TColor Yellow = RGBColor(227, 222, 4);
constexpr TColor Red = RGBColor(200, 0, 0);

constexpr TFontDescription RedFont{"Arial", clRed, -13, true};

struct TestForm : TForm {
    TestForm();

    void FailClick(TObject*) { throw EConvertError("'x' is not a valid integer value"); }
    void OkClick(TObject*) { ++okClicks; }
    void OffClick(TObject*) { ++offClicks; }
    void OnClick(TObject*) { ++onClicks; }

    TImage* Plain = nullptr;
    TImage* Clear = nullptr;
    TImage* Label = nullptr;
    TButton* Fail = nullptr;
    TButton* Ok = nullptr;
    TEdit* Name = nullptr;
    TRadioButton* Off = nullptr;
    TRadioButton* On = nullptr;
    int okClicks = 0;
    int offClicks = 0;
    int onClicks = 0;
};

// clang-format off
const std::array<TControlDescription<TestForm>, 8> TestControls{{
    {CONTROL(TestForm, Plain), .Left = 0, .Top = 0, .Width = 40, .Height = 40},
    {CONTROL(TestForm, Clear), .Left = 50, .Top = 0, .Width = 40, .Height = 40,
     .Transparent = true},
    {CONTROL(TestForm, Label), .Left = 100, .Top = 0, .Width = 100, .Height = 40,
     .Transparent = true},
    {CONTROL(TestForm, Fail), .Left = 0, .Top = 50, .Width = 60, .Height = 24, .Caption = "Fail",
     .Font = &RedFont, .TabOrder = 0, .OnClick = &TestForm::FailClick},
    {CONTROL(TestForm, Ok), .Left = 70, .Top = 50, .Width = 60, .Height = 24, .Caption = "Ok",
     .TabOrder = 1, .Default = true, .OnClick = &TestForm::OkClick},
    {CONTROL(TestForm, Name), .Left = 0, .Top = 80, .Width = 100, .Height = 24, .Caption = "abc",
     .TabOrder = 2, .Color = clInfoBk, .MaxLength = 8},
    {CONTROL(TestForm, Off), .Left = 0, .Top = 110, .Width = 60, .Height = 20, .Caption = "off",
     .TabOrder = 3, .Checked = true, .OnClick = &TestForm::OffClick},
    {CONTROL(TestForm, On), .Left = 70, .Top = 110, .Width = 60, .Height = 20, .Caption = "on",
     .TabOrder = 4, .OnClick = &TestForm::OnClick},
}};
// clang-format on

const TFormDescription<TestForm> TestDescription{
    "Test", 200, 150, Blue, {"Arial", clBlack, -12, false}, nullptr, nullptr, TestControls};

TestForm::TestForm() : TForm(TestDescription) {
    Bind(this, TestDescription);
}

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        application.CreateForm(form);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
        // Keys and focus need the active window, also on an X server without a manager.
        form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    // The window as it is on screen, in the screen's own pixels: the display scale's ratio
    // of them to a logical pixel.
    QImage Screenshot() const { return form->Widget()->grab().toImage(); }
    double Ratio() const { return form->Widget()->devicePixelRatioF(); }
    // The screen's pixel where a logical edge falls.
    int OnScreen(int logical) const { return static_cast<int>(std::lround(logical * Ratio())); }
    QRect OnScreen(const QRect& logical) const {
        return QRect(QPoint(OnScreen(logical.left()), OnScreen(logical.top())),
                     QPoint(OnScreen(logical.left() + logical.width()) - 1,
                            OnScreen(logical.top() + logical.height()) - 1));
    }
    // The colour a screenshot shows in the middle of a logical pixel.
    QColor ShotAt(const QImage& shot, int x, int y) const {
        return shot.pixelColor(int((x + 0.5) * Ratio()), int((y + 0.5) * Ratio()));
    }

    // A bitmap read from a file holding the image.
    std::unique_ptr<TBitmap> BitmapOf(const QImage& image) const {
        const QString path = pictures.filePath("picture.bmp");
        EXPECT_TRUE(image.save(path, "BMP"));
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromFile(path.toStdString());
        return bitmap;
    }

    // Where a picture on screen is unlike its surface with the surface's bottom-left colour
    // keyed to the window's, in the screen's pixels: a picture that shows no text edge over
    // the window has none.
    std::vector<QPoint> UnlikeTheKeyedSurface(const char* name) const {
        TImage* picture = form->Find<TImage>(name);
        const QImage& surface = picture->Canvas()->DeviceImage();
        const QRgb key = surface.pixel(0, surface.height() - 1);
        const QImage shot = Screenshot().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = OnScreen(picture->Widget()->geometry()).topLeft();
        std::vector<QPoint> unlike;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) {
                const QRgb want =
                    surface.pixel(x, y) == key ? ToQColor(Blue).rgb() : surface.pixel(x, y);
                if (shot.pixel(origin + QPoint(x, y)) != want) unlike.emplace_back(x, y);
            }
        return unlike;
    }

    int argc = 0;
    TApplication application{argc, nullptr};
    TestForm* form = nullptr;
    std::vector<std::string> errors;
    QTemporaryDir pictures;
};

} // namespace

// A transparent picture shows the window where its surface has its bottom-left colour.
TEST_F(Controls, TransparentPictureShowsTheWindowWhereItsKeyColourIs) {
    for (const char* name : {"Plain", "Clear"}) {
        TCanvas* canvas = form->Find<TImage>(name)->Canvas();
        canvas->Brush.Color = RGBColor(200, 0, 0);
        canvas->FillRect({10, 10, 20, 20});
    }
    QApplication::processEvents();
    const QImage shot = Screenshot();
    EXPECT_EQ(FromQColor(ShotAt(shot, 2, 2)), clWhite);
    EXPECT_EQ(FromQColor(ShotAt(shot, 52, 2)), Blue);
    EXPECT_EQ(FromQColor(ShotAt(shot, 15, 15)), RGBColor(200, 0, 0));
    EXPECT_EQ(FromQColor(ShotAt(shot, 65, 15)), RGBColor(200, 0, 0));
}

// A handler's exception reaches the error box; the program and later clicks go on.
TEST_F(Controls, HandlerExceptionReachesTheErrorBoxAndTheProgramGoesOn) {
    QTest::mouseClick(form->Find<TButton>("Fail")->Widget(), Qt::LeftButton);
    QTest::mouseClick(form->Find<TButton>("Fail")->Widget(), Qt::LeftButton);
    QTest::mouseClick(form->Find<TButton>("Ok")->Widget(), Qt::LeftButton);
    EXPECT_EQ(errors, (std::vector<std::string>(2, "'x' is not a valid integer value")));
    EXPECT_EQ(form->okClicks, 1);
}

// Enter presses the default button, unless another button has the focus.
TEST_F(Controls, EnterPressesTheDefaultButtonUnlessAnotherButtonHasFocus) {
    QWidget* edit = form->Find<TEdit>("Name")->Widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form->okClicks, 1);
    QWidget* fail = form->Find<TButton>("Fail")->Widget();
    fail->setFocus();
    QTest::keyClick(fail, Qt::Key_Enter);
    EXPECT_EQ(form->okClicks, 1);
    EXPECT_EQ(errors.size(), 1u);
    form->Find<TButton>("Ok")->SetEnabled(false);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form->okClicks, 1);
}

// A focused button that is disabled or hidden leaves the focus with the window, so Enter
// then presses the default button rather than whatever control comes next.
TEST_F(Controls, DisablingOrHidingTheFocusedButtonLeavesEnterToTheDefault) {
    TButton* fail = form->Find<TButton>("Fail");
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        fail->Show();
        fail->SetEnabled(true);
        fail->Widget()->setFocus();
        ASSERT_TRUE(fail->Widget()->hasFocus());
        hide ? fail->Hide() : fail->SetEnabled(false);
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        // With no focused control the window itself takes the keys.
        QTest::keyClick(form->Window()->windowHandle(), Qt::Key_Return);
    }
    EXPECT_EQ(form->okClicks, 2);
    EXPECT_TRUE(errors.empty());
}

// The edit box holds at most its maximum number of characters, counting characters.
TEST_F(Controls, EditBoxKeepsAtMostMaxLengthCharacters) {
    TEdit* edit = form->Find<TEdit>("Name");
    edit->SetText("");
    edit->Widget()->setFocus();
    // Typed one character at a time, as a keyboard with these letters would.
    for (QChar c : QString::fromUtf8("ÁrvíztűrőX")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit->Widget(), &key);
    }
    EXPECT_EQ(QString::fromStdString(edit->Text()), QString::fromUtf8("Árvíztűr"));
    EXPECT_EQ(edit->MaxLength(), 8);
}

// A radio button's handler runs when it becomes selected, not on a click that changes nothing.
TEST_F(Controls, RadioHandlerRunsOnlyWhenTheSelectionChanges) {
    QWidget* off = form->Find<TRadioButton>("Off")->Widget();
    QWidget* on = form->Find<TRadioButton>("On")->Widget();
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_EQ(form->offClicks, 0);
    QTest::mouseClick(on, Qt::LeftButton);
    QTest::mouseClick(on, Qt::LeftButton);
    EXPECT_EQ(form->onClicks, 1);
    EXPECT_FALSE(form->Find<TRadioButton>("Off")->Checked());
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_EQ(form->offClicks, 1);
    EXPECT_TRUE(form->Find<TRadioButton>("Off")->Checked());
}

// Selecting a button in code is a click on it: the handler runs only when the choice changes.
TEST_F(Controls, SelectIsAClickOnTheButton) {
    TRadioButton* on = form->Find<TRadioButton>("On");
    on->Select();
    on->Select();
    EXPECT_EQ(form->onClicks, 1);
    EXPECT_TRUE(on->Checked());
    EXPECT_FALSE(form->Find<TRadioButton>("Off")->Checked());
}

// A hidden or disabled picture gets no presses.
TEST_F(Controls, HiddenOrDisabledPictureGetsNoPresses) {
    TImage* picture = form->Find<TImage>("Plain");
    std::vector<std::pair<int, int>> presses;
    picture->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        presses.emplace_back(x, y);
    };
    // Through the window system, so the press goes to whatever lies under the pointer; at a
    // point on whole device pixels at every scale these tests run at.
    auto press = [&] {
        QTest::mouseClick(form->Window()->windowHandle(), Qt::LeftButton, {}, {8, 10});
    };
    press();
    picture->SetEnabled(false);
    press();
    picture->SetEnabled(true);
    picture->Hide();
    press();
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{8, 10}}));
}

// A disabled button shows its caption greyed as the desktop does, whatever colour its font
// has; enabled again, in the font's colour.
TEST_F(Controls, DisabledButtonGreysItsCaptionWhateverItsFontColour) {
    TButton* fail = form->Find<TButton>("Fail");
    for (bool enabled : {true, false, true}) {
        SCOPED_TRACE(enabled);
        fail->SetEnabled(enabled);
        const std::vector<QColor> caption =
            CaptionPixels(Screenshot(), OnScreen(fail->Widget()->geometry()));
        ASSERT_GT(caption.size(), 20u);
        EXPECT_EQ(Greyed(caption), !enabled);
        EXPECT_EQ(NearColour(caption, Qt::red) > 20, enabled);
    }
}

// Text written on a transparent picture's transparent colour has smooth edges that blend
// into the window behind, with no pixel paler than both the text and the window; also where
// the glyphs reach outside the text's cell (marks stacked above a letter).
TEST_F(Controls, TextOnTheTransparentColourBlendsIntoTheWindow) {
    struct Case {
        const char* text;
        int top;
        bool marksAbove;
    };
    for (const Case& c : {Case{"Ag@%", 6, false}, Case{"E\u0301\u0301\u0301", 16, true}}) {
        SCOPED_TRACE(c.text);
        TImage* label = form->Find<TImage>("Label");
        TCanvas* canvas = label->Canvas();
        canvas->Brush.Color = clWhite;
        canvas->FillRect({0, 0, 100, 40});
        canvas->Font = {"Arial", Yellow, -22, false};
        canvas->TextOut(4, c.top, c.text);
        const QImage shot = Screenshot();
        const QRect area = OnScreen(label->Widget()->geometry());
        EXPECT_TRUE(PalerThanBoth(shot, area, ToQColor(Yellow), ToQColor(Blue)).empty());
        EXPECT_GT(Shades(shot, area, ToQColor(Yellow), ToQColor(Blue)), 30 * Ratio());
        const QRect above = OnScreen(label->Widget()->geometry().adjusted(0, 0, 0, c.top - 40));
        if (c.marksAbove) {
            EXPECT_GT(Shades(shot, above, ToQColor(Yellow), ToQColor(Blue)), 5 * Ratio());
        }
        // The surface itself holds the edges blended over its white.
        const QImage& surface = canvas->DeviceImage();
        EXPECT_GT(Shades(surface, surface.rect(), ToQColor(Yellow), Qt::white), 30 * Ratio());
        EXPECT_FALSE(UnlikeTheKeyedSurface("Label").empty());
    }
}

// Glyphs reaching outside their cell onto another colour than the transparent one blend
// with that colour only: there the picture shows exactly its surface.
TEST_F(Controls, GlyphsReachingOntoAnotherColourStayOnIt) {
    TImage* label = form->Find<TImage>("Label");
    TCanvas* canvas = label->Canvas();
    canvas->Brush.Color = Red;
    canvas->FillRect({0, 0, 100, 16});
    canvas->Brush.Color = clWhite;
    canvas->Font = {"Arial", Yellow, -22, false};
    canvas->TextOut(4, 16, "E\u0301\u0301\u0301");
    QImage band(100, 16, QImage::Format_RGB32);
    band.fill(ToQColor(Red));
    ASSERT_NE(canvas->Image().copy(0, 0, 100, 16), band) << "no mark reaches above the cell";
    const std::vector<QPoint> unlike = UnlikeTheKeyedSurface("Label");
    ASSERT_FALSE(unlike.empty());
    const int cell = OnScreen(16);
    EXPECT_TRUE(
        std::all_of(unlike.begin(), unlike.end(), [cell](QPoint p) { return p.y() >= cell; }));
}

namespace {

// A drawing over the whole of a text: what it leaves on the picture.
struct Overdraw {
    const char* name;
    void (*draw)(TCanvas& canvas, const TBitmap& picture);
};

const Overdraw Overdraws[] = {
    {"Rectangle",
     [](TCanvas& c, const TBitmap&) {
         c.Brush.Color = Red;
         c.Rectangle(0, 0, 100, 39);
     }},
    {"FillRect in the transparent colour",
     [](TCanvas& c, const TBitmap&) {
         c.Brush.Color = clWhite;
         c.FillRect({0, 0, 100, 39});
     }},
    {"FillRect",
     [](TCanvas& c, const TBitmap&) {
         c.Brush.Color = Red;
         c.FillRect({0, 0, 100, 39});
     }},
    {"Draw", [](TCanvas& c, const TBitmap& picture) { c.Draw(0, 0, picture); }},
    {"TextOut",
     [](TCanvas& c, const TBitmap&) {
         c.Brush.Color = Red;
         c.TextOut(4, 6, "Ag@%");
     }},
};

} // namespace

// Any later drawing over a text's edges replaces what the picture kept of them: the picture
// then shows its surface keyed as plainly as one that never held text.
TEST_F(Controls, DrawingOverTextReplacesItsEdges) {
    QImage red(100, 39, QImage::Format_RGB32);
    red.fill(ToQColor(Red));
    const auto picture = BitmapOf(red);

    TCanvas* canvas = form->Find<TImage>("Label")->Canvas();
    for (const Overdraw& overdraw : Overdraws) {
        SCOPED_TRACE(overdraw.name);
        canvas->Brush.Color = clWhite;
        canvas->FillRect({0, 0, 100, 40});
        canvas->Font = {"Arial", Yellow, -22, false};
        canvas->TextOut(4, 6, "Ag@%");
        ASSERT_FALSE(UnlikeTheKeyedSurface("Label").empty());
        overdraw.draw(*canvas, *picture);
        EXPECT_TRUE(UnlikeTheKeyedSurface("Label").empty());
    }
}

// A transparent bitmap replaces the edges only where it is drawn: where its transparent
// colour leaves the text, the text still blends into the window.
TEST_F(Controls, TransparentBitmapReplacesTextEdgesOnlyWhereItDraws) {
    QImage half(100, 40, QImage::Format_RGB32);
    half.fill(Qt::white);
    // The bottom row stays transparent, so the surface keeps white as its transparent colour.
    for (int y = 0; y < 39; ++y)
        for (int x = 0; x < 50; ++x) half.setPixel(x, y, qRgb(200, 0, 0));
    const auto picture = BitmapOf(half);
    picture->Transparent = true;
    picture->TransparentColor = clWhite;

    TImage* label = form->Find<TImage>("Label");
    TCanvas* canvas = label->Canvas();
    canvas->Font = {"Arial", Yellow, -22, false};
    canvas->TextOut(4, 6, "Ag@%Ag@%");
    canvas->Draw(0, 0, *picture);
    const std::vector<QPoint> unlike = UnlikeTheKeyedSurface("Label");
    ASSERT_FALSE(unlike.empty());
    const int middle = OnScreen(50);
    EXPECT_TRUE(
        std::all_of(unlike.begin(), unlike.end(), [middle](QPoint p) { return p.x() >= middle; }));
    const QImage shot = Screenshot();
    const QRect right = OnScreen(label->Widget()->geometry().adjusted(50, 0, 0, 0));
    EXPECT_TRUE(PalerThanBoth(shot, right, ToQColor(Yellow), ToQColor(Blue)).empty());
    EXPECT_GT(Shades(shot, right, ToQColor(Yellow), ToQColor(Blue)), 20);
}

// A press between pixels, as it arrives under a fractional display scale, reports the pixel
// the window shows under it: at a ratio of 1 the pixel it lies in (whole pixels, never
// rounded up to the next); at another, the one whose device pixels hold the device pixel it
// lies in.
TEST_F(Controls, PressBetweenPixelsReportsThePixelItLiesIn) {
    TImage* picture = form->Find<TImage>("Plain");
    // Each logical pixel of the picture in a colour of its own.
    TCanvas& canvas = *picture->Canvas();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            canvas.Brush.Color = RGBColor(6 * x, 6 * y, 99);
            canvas.FillRect({x, y, x + 1, y + 1});
        }
    QApplication::processEvents();
    const QImage shot = form->Window()->grab().toImage();
    const auto shownAt = [&](QPointF at) {
        const QPointF inWindow = picture->Widget()->mapTo(form->Window(), at);
        const QColor shown = shot.pixelColor(int(std::floor(inWindow.x() * Ratio())),
                                             int(std::floor(inWindow.y() * Ratio())));
        EXPECT_EQ(shown.blue(), 99);
        return QPoint(shown.red() / 6, shown.green() / 6);
    };
    std::vector<QPoint> presses;
    picture->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        presses.emplace_back(x, y);
    };
    const std::pair<QPointF, QPoint> cases[] = {{{39.6, 0.4}, {39, 0}},
                                                {{0.5, 39.5}, {0, 39}},
                                                {{20.99, 7.01}, {20, 7}},
                                                {{39.99, 39.99}, {39, 39}},
                                                {{3.0, 4.0}, {3, 4}}};
    for (const auto& [at, pixel] : cases) {
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        PressBetweenPixels(picture->Widget(), at);
        ASSERT_FALSE(presses.empty());
        EXPECT_EQ(presses.back(), shownAt(at));
        if (Ratio() == 1) {
            EXPECT_EQ(presses.back(), pixel);
        }
    }
    EXPECT_EQ(presses.size(), std::size(cases));
}
