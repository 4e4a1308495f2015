// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/MenuItem.h"

#include "vcl/Dispatcher.h"
#include "vcl/internal/QtBridge.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// Keeps an action enabled exactly while a button is shown and enabled; lives as long as the
// action it belongs to.
class ButtonFollower : public QObject {
public:
    // The action is the parent, so Qt deletes the follower with it. The first Update brings the
    // action in line with the button's present state, before any event arrives.
    ButtonFollower(QAction* action, QWidget* button)
        : QObject(action), action(action), button(button) {
        button->installEventFilter(this);
        Update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::EnabledChange || type == QEvent::ShowToParent ||
            type == QEvent::HideToParent)
            Update();
        // False lets the button handle the event itself; the filter only watches.
        return false;
    }

private:
    // isHidden looks at the button's own state, not its ancestors', so the item stays enabled
    // while the button's window has yet to be shown.
    void Update() { action->setEnabled(!button->isHidden() && button->isEnabled()); }

    QAction* action;
    QWidget* button;
};

QKeySequence::StandardKey ToStandardKey(TStandardKey key) {
    switch (key) {
    case TStandardKey::New:
        return QKeySequence::New;
    case TStandardKey::Open:
        return QKeySequence::Open;
    case TStandardKey::Save:
        return QKeySequence::Save;
    case TStandardKey::Undo:
        return QKeySequence::Undo;
    case TStandardKey::Redo:
        return QKeySequence::Redo;
    case TStandardKey::Quit:
        return QKeySequence::Quit;
    case TStandardKey::None:
        break;
    }
    return QKeySequence::UnknownKey;
}

} // namespace

// The menu's own action stands for it in the bar, so caption, visibility and enabling work on it
// as on an item's action.
TMenuItem::TMenuItem(std::string name, QMenuBar* bar, const std::string& caption)
    : Name(std::move(name)), menu(bar->addMenu(ToQString(caption))) {
    action = menu->menuAction();
}

TMenuItem::TMenuItem(std::string name, TMenuItem& parent, const std::string& caption,
                     int groupIndex)
    : Name(std::move(name)), groupIndex(groupIndex) {
    QMenu* owner = parent.menu;
    // A separator leaves early: it joins no group and reacts to no choice.
    if (caption == "-") {
        action = owner->addSeparator();
        return;
    }
    action = owner->addAction(ToQString(caption));
    if (groupIndex > 0) {
        action->setCheckable(true);
        // The group belongs to the parent menu, so the same index in two menus makes two
        // independent groups.
        parent.Group(groupIndex)->addAction(action);
    }
    // The button and OnClick are looked up when the item is chosen, so both may be set after
    // construction. A followed button takes precedence, and the item's own OnClick is then not
    // called.
    QObject::connect(action, &QAction::triggered, [this] {
        if (followed)
            followed->Click();
        else if (OnClick)
            Dispatcher->Dispatch([this] { OnClick(this); });
    });
}

TMenuItem::TMenuItem(std::string name, QMenu* submenu)
    : Name(std::move(name)), action(submenu->menuAction()), menu(submenu) {}

// The actions belong to their menus, and the menus to the window, which deletes them.
TMenuItem::~TMenuItem() = default;

// Creates the group on first use: a new map entry starts as null and is filled through the
// reference. The menu owns the group, so this may be called only on an entry that has a popup.
QActionGroup* TMenuItem::Group(int index) {
    QActionGroup*& group = groups[index];
    if (!group) group = new QActionGroup(menu);
    return group;
}

std::string TMenuItem::Caption() const {
    return FromQString(action->text());
}

void TMenuItem::SetCaption(const std::string& caption) {
    action->setText(ToQString(caption));
}

bool TMenuItem::Visible() const {
    return action->isVisible();
}

void TMenuItem::SetVisible(bool visible) {
    action->setVisible(visible);
}

bool TMenuItem::Enabled() const {
    return action->isEnabled();
}

void TMenuItem::SetEnabled(bool enabled) {
    action->setEnabled(enabled);
}

bool TMenuItem::Checked() const {
    return action->isChecked();
}

void TMenuItem::SetChecked(bool checked) {
    action->setChecked(checked);
}

// Radio items stay checkable whatever is asked, as their group depends on it.
void TMenuItem::SetAutoCheck(bool autoCheck) {
    if (groupIndex == 0 && !IsSeparator()) action->setCheckable(autoCheck);
}

bool TMenuItem::IsSeparator() const {
    return action->isSeparator();
}

// Replaces all earlier keys. A standard key may stand for several bindings on a platform; the
// item's own key text, if not empty, is added after them.
void TMenuItem::SetShortCut(const TShortCut& shortCut) {
    QList<QKeySequence> keys;
    if (shortCut.Standard != TStandardKey::None)
        keys = QKeySequence::keyBindings(ToStandardKey(shortCut.Standard));
    if (*shortCut.Keys) keys.append(QKeySequence::fromString(shortCut.Keys));
    action->setShortcuts(keys);
}

std::vector<std::string> TMenuItem::ShortCuts() const {
    std::vector<std::string> keys;
    for (const QKeySequence& key : action->shortcuts())
        keys.push_back(FromQString(key.toString(QKeySequence::PortableText)));
    return keys;
}

void TMenuItem::Click() {
    if (action->isEnabled()) action->trigger();
}

// The button is not owned and must live as long as the item can be chosen. The follower needs no
// pointer here, since the action owns it.
void TMenuItem::Follow(TButton* button) {
    followed = button;
    new ButtonFollower(action, button->Widget());
}

// Only an entry with a popup can take items. The returned pointer stays valid as more are added,
// because the vector holds pointers to the items and not the items themselves.
TMenuItem* TMenuItem::Add(std::string name, const std::string& caption, int groupIndex) {
    items.push_back(std::make_unique<TMenuItem>(std::move(name), *this, caption, groupIndex));
    return items.back().get();
}

TMenuItem* TMenuItem::AddMenu(std::string name, const std::string& caption) {
    items.push_back(
        std::make_unique<TMenuItem>(std::move(name), menu->addMenu(ToQString(caption))));
    return items.back().get();
}

// Searches depth first, starting with this entry; of several entries with one name, the first in
// menu order is found.
TMenuItem* TMenuItem::Find(std::string_view name) {
    if (Name == name) return this;
    for (const auto& item : items)
        if (TMenuItem* found = item->Find(name)) return found;
    return nullptr;
}
