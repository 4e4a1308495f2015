// SPDX-License-Identifier: GPL-3.0-or-later
// A pane beside the client area and the controls it holds: the window widens by the pane
// while it shows and takes its own size back after, the client area unchanged; a list box
// tells of the player's choice, by the mouse or the keys, and not of the program's, and
// keeps its lines where they are the same; a label wraps its text.
#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct PaneForm : TForm {
    PaneForm();
    TImage* Picture = nullptr;
};

const std::array<TControlDescription<PaneForm>, 1> PaneControls{{
    {CONTROL(PaneForm, Picture), .Left = 0, .Top = 0, .Width = 40, .Height = 40},
}};

const TFormDescription<PaneForm> PaneDescription{
    "Pane", 200, 150, clWhite, {"Arial", clBlack, -12, false}, nullptr, nullptr, PaneControls};

PaneForm::PaneForm() : TForm(PaneDescription) {
    Bind(this, PaneDescription);
}

class Pane : public ::testing::Test {
protected:
    void SetUp() override {
        application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        application.CreateForm(form);
        pane = form->AddPane("Side", 120);
        list.emplace("List", pane->Widget());
        list->SetBounds(10, 10, 100, 100);
        list->OnClick = [this](TObject*) { chosen.push_back(list->ItemIndex()); };
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
        form->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    }

    QListWidget* Widget() const { return static_cast<QListWidget*>(list->Widget()); }

    int argc = 0;
    TApplication application{argc, nullptr};
    PaneForm* form = nullptr;
    TPane* pane = nullptr;
    std::optional<TListBox> list;
    std::vector<int> chosen;
    std::vector<std::string> errors;
};

} // namespace

// The window is wider by the pane's width while it shows, and as before once it is hidden.
TEST_F(Pane, WidensTheWindowWhileItShows) {
    const int width = form->Window()->width();
    EXPECT_FALSE(pane->Visible());
    pane->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Window()->width() == width + 120; }, 5000));
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 150);
    EXPECT_EQ(pane->Height(), 150);
    EXPECT_EQ(pane->Left(), form->Widget()->x() + 200);
    pane->Hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Window()->width() == width; }, 5000));
    EXPECT_EQ(form->ClientWidth(), 200);
}

// The program's choice is quiet; the mouse's and the arrow keys' reach OnClick. Lines that
// stay the same keep the choice; a list made shorter than it loses it.
TEST_F(Pane, ListTellsOfThePlayersChoiceOnly) {
    pane->Show();
    list->SetItems({"one", "two", "three"});
    list->SetItemIndex(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_TRUE(chosen.empty());
    QListWidgetItem* first = Widget()->item(0);
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {},
                      Widget()->visualItemRect(first).center());
    EXPECT_EQ(chosen, std::vector<int>{0});
    ASSERT_TRUE(list->FocusWithin());
    EXPECT_TRUE(pane->FocusWithin());
    QTest::keyClick(Widget(), Qt::Key_Down);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
    list->SetItems({"one", "two", "three, again"});
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"one", "two", "three, again"}));
    EXPECT_EQ(Widget()->item(0), first);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->SetItems({"one"});
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
    EXPECT_TRUE(errors.empty());
}

// Assistive technology reads the list as a list, each line an item of that name.
TEST_F(Pane, ListReadsAsAListOfItsLines) {
    pane->Show();
    list->SetItems({"1. 1a1", "2. 2b2"});
    list->SetAccessibleName("Moves");
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(Widget());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::List);
    EXPECT_EQ(read->text(QAccessible::Name), "Moves");
    ASSERT_EQ(read->childCount(), 2);
    EXPECT_EQ(read->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(read->child(1)->text(QAccessible::Name), "2. 2b2");
}

// A label shows its caption, and one too long for a line is wrapped within its width.
TEST_F(Pane, LabelWrapsItsCaption) {
    TLabel label("Text", pane->Widget(), "short");
    label.SetBounds(0, 0, 60, 80);
    pane->Show();
    EXPECT_EQ(label.Caption(), "short");
    const int oneLine = label.Widget()->sizeHint().height();
    label.SetCaption("a caption far too long for one line of sixty pixels");
    EXPECT_EQ(label.Caption(), "a caption far too long for one line of sixty pixels");
    EXPECT_GT(label.Widget()->heightForWidth(60), oneLine);
}
