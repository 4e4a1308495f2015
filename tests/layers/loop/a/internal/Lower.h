// SPDX-License-Identifier: GPL-3.0-or-later
// A library's internal header, one unit with a/Lower.cpp.
#pragma once

int Lower();
