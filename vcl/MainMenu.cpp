// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/MainMenu.h"

#include <QMenuBar>

TMainMenu::TMainMenu(QWidget* window) : bar(new QMenuBar(window)) {}

// The bar belongs to the window, which deletes it with its menus.
TMainMenu::~TMainMenu() = default;

TMenuItem* TMainMenu::Add(std::string name, const std::string& caption) {
    menus.push_back(std::make_unique<TMenuItem>(std::move(name), bar, caption));
    return menus.back().get();
}

TMenuItem* TMainMenu::Find(std::string_view name) const {
    for (const auto& menu : menus)
        if (TMenuItem* found = menu->Find(name)) return found;
    return nullptr;
}
