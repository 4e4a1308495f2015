// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's items, for the window's description (app/ViewMenu.cpp).
#pragma once

#include "app/MainWindow.h"

#include <array>

extern const std::array<TMenuItemDescription<TMainWindow>, 2> ViewItems;
