// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameState.h"

TGameState GameState;
