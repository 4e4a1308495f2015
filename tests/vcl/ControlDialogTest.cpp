// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog of controls: it opens without blocking, modal to its window; a field's label takes
// the focus to its field with Alt and its key; Enter presses the button of the group the
// focus is in; Escape and its Close button close it.
#include "vcl/ControlDialog.h"
#include "PlainForm.h"
#include "vcl/Application.h"
#include "vcl/Edit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A group of one field and one button, which counts its presses.
struct Part {
    Part(TControlDialog& dialog, const std::string& name, const std::string& label,
         const std::string& button)
        : Group(name + "Group", dialog.Parent(), name),
          Label(name + "Label", dialog.Parent(), label),
          Field(name + "Field", dialog.Parent(), "", 0, clWhite),
          Button(name + "Button", dialog.Parent(), button) {
        dialog.Add(Group);
        dialog.AddField(Group, Label, Field);
        dialog.AddRow(Group, {&Button});
        dialog.SetDefault(Group, Button);
        Button.OnClick = [this](TObject*) { ++Pressed; };
    }
    TGroupBox Group;
    TLabel Label;
    TEdit Field;
    TButton Button;
    int Pressed = 0;
};

class ControlDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
        dialog.SetCaption("Controls");
        dialog.SetCloseCaption("C&lose");
        dialog.Show();
        QApplication::setActiveWindow(dialog.Widget());
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog.Widget(); }));
    }

    // A key as the player presses it, where the focus is.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    int argc = 0;
    TApplication application{argc, nullptr};
    PlainForm form;
    TControlDialog dialog{form};
    Part one{dialog, "One", "&First:", "&Go"};
    Part two{dialog, "Two", "&Second:", "&Run"};
};

} // namespace

TEST_F(ControlDialogs, KeysReachTheFieldsAndEnterPressesTheirGroupsButton) {
    ASSERT_TRUE(dialog.Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.Widget());
    EXPECT_EQ(dialog.Caption(), "Controls");
    EXPECT_EQ(dialog.Text(), "");
    EXPECT_EQ(dialog.CloseButton()->text(), "C&lose");
    for (const auto& [key, part, other] :
         {std::tuple{Qt::Key_S, &two, &one}, {Qt::Key_F, &one, &two}}) {
        SCOPED_TRACE(part->Group.Caption());
        Key(key, Qt::AltModifier);
        ASSERT_TRUE(part->Field.FocusWithin());
        const int before = other->Pressed;
        Key(Qt::Key_Return);
        EXPECT_EQ(part->Pressed, 1);
        EXPECT_EQ(other->Pressed, before);
        EXPECT_TRUE(dialog.Visible());
    }
    Key(Qt::Key_Escape);
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(ControlDialogs, TheCloseButtonClosesIt) {
    QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(one.Pressed + two.Pressed, 0);
}
