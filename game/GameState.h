// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of a run's turn, result, input, help and colour settings.
#pragma once

#include <cstdint>

struct TGameState {
    // Whose move is being made or was made last: 1 player 1, 0 player 2.
    std::int32_t Turn = 0;
    // 1 once a win or a draw has been announced.
    std::int32_t Finished = 0;
    // 0 after a cell of a winning line was marked: drawing a move then disables the layers.
    std::uint8_t BoardEnabled = 1;
    // The computer help is switched on.
    std::uint8_t HelpOn = 0;
    // The next press on a layer first wipes the hint marks.
    std::uint8_t HintsShown = 0;
    // Colour indexes 0..9 into PiecePictures.
    std::int32_t Player1Color = 0;
    std::int32_t Player2Color = 1;
    // Occupied cells counted by the last draw test.
    std::int32_t FilledCount = 0;
};

extern TGameState GameState;
