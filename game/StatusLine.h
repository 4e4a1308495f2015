// The status line: one message at a time, in the status font.
#pragma once

#include <string>

// Wipes the status line with its brush and writes the text with its top-left at (x, y).
void WriteStatus(const std::string& text, int x, int y);
