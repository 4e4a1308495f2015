// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's clipboard, for text the player pastes elsewhere.
#pragma once

#include <string>

// Puts the text (UTF-8) on the clipboard, in place of what was there.
void CopyToClipboard(const std::string& text);
