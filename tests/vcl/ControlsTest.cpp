// Controls and window: transparency, handlers and their errors, Enter, length limits.
#include "vcl/Application.h"
#include "vcl/Edit.h"
#include "vcl/Exceptions.h"
#include "vcl/QtBridge.h"
#include "vcl/RadioButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

constexpr TColor Blue = RGBColor(54, 132, 226);

struct TestForm : TForm {
    TestForm();

    void FailClick(TObject*) { throw EConvertError("'x' is not a valid integer value"); }
    void OkClick(TObject*) { ++okClicks; }
    void OffClick(TObject*) { ++offClicks; }
    void OnClick(TObject*) { ++onClicks; }

    TImage* Plain = nullptr;
    TImage* Clear = nullptr;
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
const std::array<TControlDescription<TestForm>, 7> TestControls{{
    {CONTROL(TestForm, Plain), .Left = 0, .Top = 0, .Width = 40, .Height = 40},
    {CONTROL(TestForm, Clear), .Left = 50, .Top = 0, .Width = 40, .Height = 40,
     .Transparent = true},
    {CONTROL(TestForm, Fail), .Left = 0, .Top = 50, .Width = 60, .Height = 24, .Caption = "Fail",
     .TabOrder = 0, .OnClick = &TestForm::FailClick},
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

    QImage Screenshot() const { return form->Widget()->grab().toImage(); }

    int argc = 0;
    TApplication application{argc, nullptr};
    TestForm* form = nullptr;
    std::vector<std::string> errors;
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
    EXPECT_EQ(FromQColor(shot.pixelColor(2, 2)), clWhite);
    EXPECT_EQ(FromQColor(shot.pixelColor(52, 2)), Blue);
    EXPECT_EQ(FromQColor(shot.pixelColor(15, 15)), RGBColor(200, 0, 0));
    EXPECT_EQ(FromQColor(shot.pixelColor(65, 15)), RGBColor(200, 0, 0));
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

// A hidden or disabled picture gets no presses.
TEST_F(Controls, HiddenOrDisabledPictureGetsNoPresses) {
    TImage* picture = form->Find<TImage>("Plain");
    std::vector<std::pair<int, int>> presses;
    picture->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        presses.emplace_back(x, y);
    };
    // Through the window system, so the press goes to whatever lies under the pointer.
    auto press = [&] {
        QTest::mouseClick(form->Window()->windowHandle(), Qt::LeftButton, {}, {7, 9});
    };
    press();
    picture->SetEnabled(false);
    press();
    picture->SetEnabled(true);
    picture->Hide();
    press();
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{7, 9}}));
}
