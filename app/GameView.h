// SPDX-License-Identifier: GPL-3.0-or-later
// What the controller asks of the window: to show what changed, and to read and set the name
// boxes, whose text the players type.
#pragma once

#include "cube/Player.h"
#include "game/Changes.h"
#include "game/Scores.h"

#include <string>

struct ScreenState;

class GameView {
public:
    virtual ~GameView() = default;

    // The cells and the status line that the changes name, as the controller's game has them.
    virtual void ShowChanges(const Changes& changes) = 0;
    // Every control as the screen's table has it.
    virtual void ShowScreen(const ScreenState& screen) = 0;
    // The side panel as a new game paints it: both names and both players' pieces.
    virtual void PaintSidePanel() = 0;
    // The settings panel as opening it paints it: its title and both players' swatches.
    virtual void PaintSettingsPanel() = 0;
    // A player's swatch on the settings panel, in the player's colour.
    virtual void DrawSettingsSwatch(Player player) = 0;
    // Undo and Redo can be chosen or not.
    virtual void ShowCommands(bool canUndo, bool canRedo) = 0;

    // A game that counts for the scores ended. A view that keeps no scores lets it pass.
    virtual void CountGame(const FinishedGame&) {}

    virtual std::string NameBoxText(Player player) const = 0;
    virtual void SetNameBoxText(Player player, const std::string& text) = 0;
};
