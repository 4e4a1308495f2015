// SPDX-License-Identifier: GPL-3.0-or-later
// A header that uses the lower one's: with the source below, the two close a loop.
#pragma once

#include "a/internal/Lower.h"

inline int Upper() {
    return Lower() + 1;
}
