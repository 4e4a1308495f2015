// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog of a table: it opens without blocking, shows its words and rows, Enter closes it,
// and its action is taken only when the question box that it asks first is answered so.
#include "vcl/TableDialog.h"
#include "PlainForm.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TableDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
        dialog.OnAction = [this] { ++actions; };
        dialog.SetRows({{"a", "b"}, {"c"}});
        dialog.Show();
    }

    // Presses the action's button and gives the question box it opens.
    QMessageBox* Ask() {
        QTest::mouseClick(dialog.ActionButton(), Qt::LeftButton);
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }

    int argc = 0;
    TApplication application{argc, nullptr};
    PlainForm form;
    TTableDialog dialog{form, "Table", {"One", "Two"}, "&Clear", "Clear the table?"};
    int actions = 0;
};

} // namespace

// The dialog is modal to its window and shows its words and each row's cells, a missing one
// empty; Enter closes it without the action.
TEST_F(TableDialogs, ShowsItsRowsAndEnterClosesIt) {
    ASSERT_TRUE(dialog.Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.Widget());
    EXPECT_EQ(dialog.Caption(), "Table");
    dialog.SetText("Some words.");
    EXPECT_EQ(dialog.Text(), "Some words.");
    ASSERT_EQ(dialog.RowCount(), 2);
    EXPECT_EQ(dialog.Cell(0, 1), "b");
    EXPECT_EQ(dialog.Cell(1, 0), "c");
    EXPECT_EQ(dialog.Cell(1, 1), "");
    QTest::keyClick(dialog.Widget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(actions, 0);
}

// The question's default is Cancel, and Escape cancels; only its own button takes the action.
// Without rows there is nothing to take it on.
TEST_F(TableDialogs, TheActionIsTakenOnlyWhenConfirmed) {
    QMessageBox* box = Ask();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Clear the table?");
    EXPECT_EQ(box->buttonRole(box->defaultButton()), QMessageBox::RejectRole);
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.Widget());

    box = Ask();
    ASSERT_NE(box, nullptr);
    QAbstractButton* confirm = nullptr;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::DestructiveRole) confirm = button;
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), "&Clear");
    QTest::mouseClick(confirm, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(dialog.Visible());

    dialog.SetRows({});
    EXPECT_FALSE(dialog.ActionButton()->isEnabled());
}
