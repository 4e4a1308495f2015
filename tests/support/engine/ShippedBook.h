// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book the program ships, for the engine's tests and benchmarks.
#pragma once

#include "engine/Engine.h"

// A book source that reads the shipped book's file whole.
engine::BookSource ShippedBook();
