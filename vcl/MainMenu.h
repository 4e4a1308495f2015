// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu bar, above its client area, in the desktop's own looks.
#pragma once

#include "vcl/MenuItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;
class QWidget;

class TMainMenu {
public:
    explicit TMainMenu(QWidget* window);
    ~TMainMenu();
    TMainMenu(const TMainMenu&) = delete;
    TMainMenu& operator=(const TMainMenu&) = delete;

    // Adds a menu at the end of the bar.
    TMenuItem* Add(std::string name, const std::string& caption);

    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return menus; }
    // A menu, or an item of one or of its submenus, by name; nullptr when there is none.
    TMenuItem* Find(std::string_view name) const;

    QMenuBar* Bar() const { return bar; }

private:
    QMenuBar* bar;
    std::vector<std::unique_ptr<TMenuItem>> menus;
};
