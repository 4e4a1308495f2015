// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog over a window: it opens without blocking, modal to its window, shows its text and
// picture, and OK or Escape closes it.
#include "vcl/Dialog.h"
#include "PlainForm.h"
#include "vcl/Application.h"
#include "vcl/Canvas.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    }

    int argc = 0;
    TApplication application{argc, nullptr};
    PlainForm form;
};

} // namespace

// Show returns at once with the dialog open and modal to its window; OK closes it.
TEST_F(Dialogs, OpensModalWithoutBlockingAndOkCloses) {
    TCanvas picture(30, 20);
    picture.Brush.Color = RGBColor(200, 0, 0);
    picture.FillRect({0, 0, 10, 10});
    TDialog dialog(form, "Rules", "First line.\n\nSecond paragraph.", &picture);
    EXPECT_FALSE(dialog.Visible());
    dialog.Show();
    ASSERT_TRUE(dialog.Visible());
    EXPECT_TRUE(dialog.Widget()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.Widget());
    EXPECT_EQ(dialog.Widget()->parentWidget(), form.Window());
    EXPECT_EQ(dialog.Caption(), "Rules");
    EXPECT_EQ(dialog.Text(), "First line.\n\nSecond paragraph.");
    EXPECT_EQ(dialog.Picture(), picture.Image());
    const QLabel* shown = nullptr;
    for (const QLabel* label : dialog.Widget()->findChildren<QLabel*>())
        if (!label->pixmap().isNull()) shown = label;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixmap().toImage().convertToFormat(QImage::Format_RGB32), picture.Image());

    QTest::mouseClick(dialog.Widget()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Escape closes a dialog without a picture as well, and it opens again.
TEST_F(Dialogs, EscapeClosesAndItOpensAgain) {
    TDialog dialog(form, "About", "Text");
    EXPECT_TRUE(dialog.Picture().isNull());
    for (int round = 0; round < 2; ++round) {
        dialog.Show();
        ASSERT_TRUE(dialog.Visible());
        QTest::keyClick(dialog.Widget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.Visible());
    }
}
