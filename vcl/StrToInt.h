// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of a decimal text to an integer, as the saved-game reader needs it.
#pragma once

#include <string_view>

// Returns the value of an optionally signed decimal text that fits an int; raises
// EConvertError "'<text>' is not a valid integer value" for anything else. The message
// shows the text's UTF-8 characters themselves; what would show as nothing or not at all
// between the quotes is named by an escape: a byte that is no character or an invisible
// ASCII one as \xHH ('\x00', '\x09', '\xFF'), an invisible character of several bytes by
// its code point ('\u{A0}', '\u{FEFF}').
int StrToInt(std::string_view text);
