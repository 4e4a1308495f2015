// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as the window's key events report them: the desktop's virtual key codes.
#pragma once

#include "vcl/Types.h"

#include <cstdint>
#include <functional>

// A key's virtual key code; a handler that has dealt with a key sets it to 0.
using TKey = std::uint16_t;

constexpr TKey VK_RETURN = 0x0D;
constexpr TKey VK_SPACE = 0x20;
constexpr TKey VK_PRIOR = 0x21; // Page Up
constexpr TKey VK_NEXT = 0x22;  // Page Down
constexpr TKey VK_LEFT = 0x25;
constexpr TKey VK_UP = 0x26;
constexpr TKey VK_RIGHT = 0x27;
constexpr TKey VK_DOWN = 0x28;
// The digit keys, on the main keyboard and on the keypad, are their characters '0'..'9'.

using TKeyEvent = std::function<void(TObject* sender, TKey& key, TShiftState shift)>;
