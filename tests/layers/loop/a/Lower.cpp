// SPDX-License-Identifier: GPL-3.0-or-later
// The lower unit's source, which uses the upper header: the loop the check must find.
#include "a/internal/Lower.h"

#include "a/Upper.h"

int Lower() {
    return 1;
}

int Twice() {
    return 2 * Upper();
}
