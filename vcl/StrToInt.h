// Conversion of a decimal text to an integer, as the saved-game reader needs it.
#pragma once

#include <string_view>

// Returns the value of an optionally signed decimal text that fits an int; raises
// EConvertError "'<text>' is not a valid integer value" for anything else.
int StrToInt(std::string_view text);
