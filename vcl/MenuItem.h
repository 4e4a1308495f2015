// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of the menu bar: a menu with its items, or one item of a menu (a command, a radio
// item of a group, or a separator line).
#pragma once

#include "vcl/Button.h"
#include "vcl/FormDescription.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

class TMenuItem : public TObject {
public:
    // A menu at the end of the menu bar.
    TMenuItem(std::string name, QMenuBar* bar, const std::string& caption);
    // An item at the end of a menu; caption "-" makes a separator. Items of one group index
    // above 0 are radio items of one group.
    TMenuItem(std::string name, TMenuItem& menu, const std::string& caption, int groupIndex);
    // A submenu within a menu, of its popup.
    TMenuItem(std::string name, QMenu* submenu);
    ~TMenuItem() override;
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    const std::string Name;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Checked() const;
    void SetChecked(bool checked);
    // Choosing an item outside a radio group then checks it, or clears it when checked.
    void SetAutoCheck(bool autoCheck);
    int GroupIndex() const { return groupIndex; }
    bool IsSeparator() const;

    void SetShortCut(const TShortCut& shortCut);
    // The keys that choose the item, in the portable text of key sequences ("Ctrl+N").
    std::vector<std::string> ShortCuts() const;

    // Chooses the item as the player does from the menu: nothing when it is disabled; a radio
    // item becomes the checked one of its group; then OnClick runs through the dispatch.
    void Click();

    // Makes choosing the item click the button, and keeps the item enabled exactly while the
    // button can be clicked (shown and enabled).
    void Follow(TButton* button);

    // The items of a menu, in order.
    int Count() const { return static_cast<int>(items.size()); }
    TMenuItem* Items(int index) const { return items.at(index).get(); }
    // Adds an item at the end of this menu.
    TMenuItem* Add(std::string name, const std::string& caption, int groupIndex = 0);
    // Adds a submenu at the end of this menu.
    TMenuItem* AddMenu(std::string name, const std::string& caption);
    // This menu, or an item of it or of its submenus, by name; nullptr when there is none.
    TMenuItem* Find(std::string_view name);

    TNotifyEvent OnClick;

    // The item's action; for a menu, the action that opens it from the bar.
    QAction* Action() const { return action; }
    // The popup of a menu or a submenu; null for an item.
    QMenu* Menu() const { return menu; }

private:
    QActionGroup* Group(int index);

    QAction* action = nullptr;
    QMenu* menu = nullptr;
    int groupIndex = 0;
    TButton* followed = nullptr;
    std::unique_ptr<QObject> follower;
    std::vector<std::unique_ptr<TMenuItem>> items;
    std::map<int, QActionGroup*> groups;
};
