// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: outside the client area, bound by member pointer, items that stand for a
// button, radio groups, shortcuts, and choosing items with the mouse.
#include "vcl/Application.h"
#include "vcl/Exceptions.h"
#include "vcl/QtColor.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

constexpr TColor Blue = RGBColor(54, 132, 226);

struct MenuForm : TForm {
    explicit MenuForm(const TFormDescription<MenuForm>& description) : TForm(description) {
        Bind(this, description);
    }

    void GoClick(TObject*) { ++goClicks; }
    void FailClick(TObject*) { throw EConvertError("'y' is not a valid integer value"); }
    void KeyClick(TObject* sender) { chosen.push_back(static_cast<TMenuItem*>(sender)->Name); }

    TImage* Picture = nullptr;
    TButton* Go = nullptr;
    TMenuItem* FileMenu = nullptr;
    TMenuItem* GoItem = nullptr;
    TMenuItem* FailItem = nullptr;
    TMenuItem* NewItem = nullptr;
    TMenuItem* LetterItem = nullptr;
    TMenuItem* OptionMenu = nullptr;
    TMenuItem* First = nullptr;
    TMenuItem* Second = nullptr;
    TMenuItem* Third = nullptr;
    TMenuItem* Other = nullptr;
    TMenuItem* Toggle = nullptr;
    int goClicks = 0;
    std::vector<std::string> chosen;
};

// clang-format off
const std::array<TControlDescription<MenuForm>, 2> Controls{{
    {CONTROL(MenuForm, Picture), .Left = 10, .Top = 5, .Width = 40, .Height = 40},
    {CONTROL(MenuForm, Go), .Left = 60, .Top = 5, .Width = 60, .Height = 24, .Caption = "Go",
     .TabOrder = 0, .OnClick = &MenuForm::GoClick},
}};

const std::array<TMenuItemDescription<MenuForm>, 5> FileItems{{
    {MENUITEM(MenuForm, GoItem), .Caption = "&Go", .Button = &MenuForm::Go},
    {MENUITEM(MenuForm, FailItem), .Caption = "&Fail", .OnClick = &MenuForm::FailClick},
    {.Name = "Line", .Caption = "-"},
    {MENUITEM(MenuForm, NewItem), .Caption = "&New", .ShortCut = {.Standard = TStandardKey::New},
     .OnClick = &MenuForm::KeyClick},
    {MENUITEM(MenuForm, LetterItem), .Caption = "&Letter", .ShortCut = {.Keys = "H"},
     .OnClick = &MenuForm::KeyClick},
}};

const std::array<TMenuItemDescription<MenuForm>, 6> OptionItems{{
    {MENUITEM(MenuForm, First), .Caption = "First", .GroupIndex = 1, .Checked = true,
     .OnClick = &MenuForm::KeyClick},
    {MENUITEM(MenuForm, Second), .Caption = "Second", .GroupIndex = 1,
     .OnClick = &MenuForm::KeyClick},
    {MENUITEM(MenuForm, Third), .Caption = "Third", .GroupIndex = 1, .Enabled = false,
     .OnClick = &MenuForm::KeyClick},
    {.Name = "Line", .Caption = "-"},
    {MENUITEM(MenuForm, Other), .Caption = "Other", .GroupIndex = 2, .Checked = true},
    {MENUITEM(MenuForm, Toggle), .Caption = "Toggle", .AutoCheck = true,
     .OnClick = &MenuForm::KeyClick},
}};

const std::array<TMenuDescription<MenuForm>, 2> Menu{{
    {MENUITEM(MenuForm, FileMenu), .Caption = "&File", .Items = FileItems},
    {MENUITEM(MenuForm, OptionMenu), .Caption = "&Options", .Items = OptionItems},
}};
// clang-format on

const TFormDescription<MenuForm> WithMenu{
    "Menu", 200, 150, Blue, {"Arial", clBlack, -12, false}, nullptr, nullptr, Controls, Menu};
const TFormDescription<MenuForm> WithoutMenu{
    "Plain", 200, 150, Blue, {"Arial", clBlack, -12, false}, nullptr, nullptr, Controls};

class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        application.Initialize();
        application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        form.emplace(WithMenu);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
        // Shortcuts need the active window, also on an X server without a manager.
        form->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    }

    // Opens a menu of the bar and chooses an item with the mouse, as a player does.
    static void ChooseWithTheMouse(TMainMenu& menu, TMenuItem& bar, TMenuItem& item) {
        QMenuBar* strip = menu.Bar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->actionGeometry(bar.Action()).center());
        QMenu* popup = bar.Menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const QPoint at = popup->actionGeometry(item.Action()).center();
        QTest::mouseMove(popup, at);
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }));
    }

    int argc = 0;
    TApplication application{argc, nullptr};
    std::optional<MenuForm> form;
    std::vector<std::string> errors;
};

} // namespace

// The bar lies above the client area, which keeps its size: the window is taller by the bar.
TEST_F(Menus, BarLiesAboveTheClientAreaWhichKeepsItsSize) {
    QMenuBar* bar = form->Menu()->Bar();
    ASSERT_GT(bar->height(), 0);
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 150);
    EXPECT_EQ(form->Widget()->mapTo(form->Window(), QPoint(0, 0)), QPoint(0, bar->height()));
    EXPECT_EQ(form->Window()->size(), QSize(200, 150 + bar->height()));
    EXPECT_EQ(form->Window()->minimumSize(), form->Window()->maximumSize());
    EXPECT_EQ(form->Picture->Left(), 10);
    EXPECT_EQ(form->Picture->Top(), 5);
    EXPECT_EQ(form->Go->Widget()->parentWidget(), form->Widget());
}

// The client area shows every pixel as the same window without a menu bar does; the bar
// keeps the desktop's own colours and font.
TEST_F(Menus, ClientAreaLooksAsWithoutAMenuAndTheBarAsTheDesktop) {
    MenuForm plain(WithoutMenu);
    plain.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plain.Window()));
    EXPECT_EQ(plain.Menu(), nullptr);
    EXPECT_EQ(plain.Window()->size(), QSize(200, 150));
    for (MenuForm* f : {&*form, &plain}) {
        f->Picture->Canvas()->Brush.Color = RGBColor(200, 0, 0);
        f->Picture->Canvas()->FillRect({5, 5, 30, 30});
    }
    QApplication::processEvents();
    const QImage withMenu = form->Widget()->grab().toImage();
    EXPECT_EQ(withMenu, plain.Widget()->grab().toImage());
    EXPECT_EQ(FromQColor(withMenu.pixelColor(150, 100)), Blue);

    QMenuBar* bar = form->Menu()->Bar();
    EXPECT_NE(FromQColor(bar->palette().color(QPalette::Window)), Blue);
    EXPECT_EQ(bar->font(), QApplication::font(bar));
    EXPECT_NE(bar->font(), form->Widget()->font());
}

// The description builds the menus in order and binds each item to its field and handler;
// a handler's exception reaches the error box like a control's.
TEST_F(Menus, ItemsAreBuiltInOrderAndBoundToTheirHandlers) {
    TMainMenu* menu = form->Menu();
    ASSERT_EQ(menu->Items().size(), 2u);
    EXPECT_EQ(menu->Items()[0].get(), form->FileMenu);
    EXPECT_EQ(form->FileMenu->Caption(), "&File");
    ASSERT_EQ(form->FileMenu->Count(), 5);
    EXPECT_EQ(form->FileMenu->Items(0), form->GoItem);
    EXPECT_TRUE(form->FileMenu->Items(2)->IsSeparator());
    EXPECT_EQ(menu->Find("LetterItem"), form->LetterItem);
    EXPECT_EQ(menu->Find("OptionMenu"), form->OptionMenu);
    EXPECT_EQ(menu->Find("Nothing"), nullptr);

    form->NewItem->Click();
    form->FailItem->Click();
    form->FailItem->Click();
    EXPECT_EQ(form->chosen, std::vector<std::string>{"NewItem"});
    EXPECT_EQ(errors, std::vector<std::string>(2, "'y' is not a valid integer value"));
}

// An item that stands for a button clicks it, and can be chosen exactly while the button is
// shown and enabled.
TEST_F(Menus, ItemFollowsItsButton) {
    EXPECT_TRUE(form->GoItem->Enabled());
    form->GoItem->Click();
    EXPECT_EQ(form->goClicks, 1);
    struct Case {
        bool visible, enabled;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "visible " << c.visible << ", enabled " << c.enabled);
        form->Go->SetVisible(c.visible);
        form->Go->SetEnabled(c.enabled);
        EXPECT_EQ(form->GoItem->Enabled(), c.visible && c.enabled);
        const int before = form->goClicks;
        form->GoItem->Click();
        EXPECT_EQ(form->goClicks, before + (c.visible && c.enabled ? 1 : 0));
    }
}

// Radio items of a group exclude each other, a disabled item cannot be chosen, and other
// groups keep their own choice.
TEST_F(Menus, RadioItemsOfAGroupExcludeEachOther) {
    EXPECT_TRUE(form->First->Checked());
    form->Second->Click();
    EXPECT_TRUE(form->Second->Checked());
    EXPECT_FALSE(form->First->Checked());
    form->Second->Click();
    EXPECT_TRUE(form->Second->Checked());
    form->Third->Click();
    EXPECT_TRUE(form->Second->Checked());
    EXPECT_FALSE(form->Third->Checked());
    EXPECT_TRUE(form->Other->Checked());
    form->First->SetChecked(true);
    EXPECT_FALSE(form->Second->Checked());
    EXPECT_EQ(form->chosen, (std::vector<std::string>{"Second", "Second"}));
}

// An item that checks itself turns its check mark on and off, then runs its handler; a plain
// item gets none.
TEST_F(Menus, AutoCheckItemTogglesItsCheckMark) {
    EXPECT_FALSE(form->Toggle->Checked());
    form->Toggle->Click();
    EXPECT_TRUE(form->Toggle->Checked());
    EXPECT_TRUE(form->Other->Checked());
    form->Toggle->Click();
    EXPECT_FALSE(form->Toggle->Checked());
    EXPECT_EQ(form->chosen, (std::vector<std::string>{"Toggle", "Toggle"}));
    form->NewItem->Click();
    EXPECT_FALSE(form->NewItem->Checked());
}

// A standard key takes the desktop's binding; a key of its own is taken as written.
TEST_F(Menus, ShortcutsChooseTheirItems) {
    EXPECT_EQ(form->NewItem->ShortCuts(), std::vector<std::string>{"Ctrl+N"});
    EXPECT_EQ(form->LetterItem->ShortCuts(), std::vector<std::string>{"H"});
    EXPECT_TRUE(form->GoItem->ShortCuts().empty());
    QTest::keyClick(form->Window(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(form->Go->Widget(), Qt::Key_H);
    EXPECT_EQ(form->chosen, (std::vector<std::string>{"NewItem", "LetterItem"}));
    form->LetterItem->SetEnabled(false);
    QTest::keyClick(form->Window(), Qt::Key_H);
    EXPECT_EQ(form->chosen.size(), 2u);
}

// Opening a menu on the bar and clicking an item chooses it; an item for a button clicks it.
TEST_F(Menus, ChoosingWithTheMouseRunsTheItem) {
    ChooseWithTheMouse(*form->Menu(), *form->FileMenu, *form->GoItem);
    EXPECT_EQ(form->goClicks, 1);
    ChooseWithTheMouse(*form->Menu(), *form->OptionMenu, *form->Second);
    EXPECT_TRUE(form->Second->Checked());
    EXPECT_EQ(form->chosen, std::vector<std::string>{"Second"});
}
