// SPDX-License-Identifier: GPL-3.0-or-later
// A question in the desktop's standard message box, modal over its window, and a window that
// is asked before it closes.
#include "vcl/Question.h"
#include "QuestionAnswer.h"
#include "vcl/Application.h"
#include "vcl/Form.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A window whose close is decided by the test.
struct AskingForm : TForm {
    AskingForm() : TForm(Description) { Bind(this, Description); }

    void FormCloseQuery(TObject*, bool& canClose) {
        ++queries;
        if (fail) throw std::runtime_error("The choices could not be kept.");
        canClose = allow;
    }

    bool allow = true;
    bool fail = false;
    int queries = 0;
    static const TFormDescription<AskingForm> Description;
};

const TFormDescription<AskingForm> AskingForm::Description{
    .Caption = "Owner",
    .ClientWidth = 200,
    .ClientHeight = 100,
    .Color = clWhite,
    .Font = {"Arial", clBlack, -12, false},
    .OnCreate = nullptr,
    .OnDestroy = nullptr,
    .Controls = {},
    .OnCloseQuery = &AskingForm::FormCloseQuery,
};

class Questions : public ::testing::Test {
protected:
    void SetUp() override {
        application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    }

    std::size_t AskToKeep() {
        return Ask(form, "Keep the pieces?",
                   {{"Keep", TAnswerRole::Accept},
                    {"Throw away", TAnswerRole::Destructive},
                    {"Cancel", TAnswerRole::Reject}},
                   2, 2);
    }

    int argc = 0;
    TApplication application{argc, nullptr};
    AskingForm form;
    std::vector<std::string> errors;
};

} // namespace

// The box is the desktop's message box, modal over the window, titled as the application, with
// the question and one button for each answer; the answer is the button the player clicks.
TEST_F(Questions, AnswerIsTheButtonClicked) {
    for (std::size_t k : {0u, 1u, 2u}) {
        const std::vector<std::string> captions{"Keep", "Throw away", "Cancel"};
        SCOPED_TRACE(captions[k]);
        QuestionAnswer answer(captions[k]);
        EXPECT_EQ(AskToKeep(), k);
        EXPECT_EQ(answer.Asked, 1);
        EXPECT_EQ(answer.Title, "Glimmora");
        EXPECT_EQ(answer.Text, "Keep the pieces?");
        EXPECT_EQ(answer.Buttons, (std::vector<std::string>{"Cancel", "Keep", "Throw away"}));
        EXPECT_TRUE(answer.Modal);
        EXPECT_EQ(answer.Over, form.Window());
    }
}

// The safe answer is the default button, which Enter chooses; Escape chooses the cancelling
// one, whatever the default.
TEST_F(Questions, EnterChoosesTheSafeAnswerAndEscapeCancels) {
    const std::vector<TAnswer> answers{{"Save", TAnswerRole::Accept},
                                       {"Quit", TAnswerRole::Destructive},
                                       {"Cancel", TAnswerRole::Reject}};
    {
        QuestionAnswer answer(Qt::Key_Return);
        EXPECT_EQ(Ask(form, "Save?", answers, 0, 2), 0u);
        EXPECT_EQ(answer.DefaultButton, "Save");
        EXPECT_EQ(answer.EscapeButton, "Cancel");
    }
    QuestionAnswer answer(Qt::Key_Escape);
    EXPECT_EQ(Ask(form, "Save?", answers, 0, 2), 2u);
    EXPECT_EQ(answer.Asked, 1);
}

// Close asks the window first: it stays open when the handler says no or throws (the error
// box then tells why), and closes when it says yes; the window's close button asks the same.
TEST_F(Questions, CloseAsksTheWindowFirst) {
    form.allow = false;
    form.Close();
    EXPECT_TRUE(form.Window()->isVisible());
    form.Window()->windowHandle()->close();
    EXPECT_TRUE(form.Window()->isVisible());
    EXPECT_EQ(form.queries, 2);

    form.fail = true;
    form.allow = true;
    form.Close();
    EXPECT_TRUE(form.Window()->isVisible());
    EXPECT_EQ(errors, std::vector<std::string>{"The choices could not be kept."});

    form.fail = false;
    form.Window()->windowHandle()->close();
    EXPECT_FALSE(form.Window()->isVisible());
    EXPECT_EQ(form.queries, 4);
}
