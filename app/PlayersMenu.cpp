// SPDX-License-Identifier: GPL-3.0-or-later
// The Players menu: two people, or the computer for one of them at a level of strength; the
// choice lasts between runs.
#include "app/Unit1.h"
#include "engine/Level.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/StatusLine.h"
#include "vcl/Translate.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* ComputerName = "Computer";

// What the choice is stored as.
constexpr const char* PlayersKey = "Players";
constexpr const char* StrengthKey = "Strength";
constexpr const char* const PlayersValues[] = {"Two", "Computer1", "Computer2"};

// The menu's caption of a level: the player's words for the engine's levels; a level of
// another mover shows its own name. The settings keep the name, whatever the language.
std::string StrengthCaption(const std::string& level) {
    const std::optional<engine::Level> known = engine::LevelNamed(level);
    if (!known) return level;
    switch (*known) {
    case engine::Level::Beginner:
        return Translate("TForm1", "Beginner");
    case engine::Level::Good:
        return Translate("TForm1", "Good");
    case engine::Level::Strong:
        return Translate("TForm1", "Strong");
    case engine::Level::Perfect:
        return Translate("TForm1", "Perfect");
    }
    return level;
}

// The name a name box holds until the player types another.
std::string DefaultName(int player) {
    return "Player " + std::to_string(player);
}

} // namespace

void TForm1::UseMover(std::unique_ptr<TMover> mover) {
    Mover = std::move(mover);
    const std::vector<std::string> levels = Mover->Levels();
    const std::string stored = Settings.ReadString(StrengthKey, "");
    for (std::size_t level = 0; level < levels.size(); ++level) {
        TMenuItem* item =
            PlayersMenu->Add("Strength" + std::to_string(level), StrengthCaption(levels[level]), 2);
        item->OnClick = [this](TObject* sender) { StrengthClick(sender); };
        StrengthItems.push_back(item);
        if (levels[level] == stored) strength = static_cast<int>(level);
    }
    if (!StrengthItems.empty()) StrengthItems[strength]->SetChecked(true);
    PlayersComputer1->SetEnabled(true);
    PlayersComputer2->SetEnabled(true);
    const std::string players = Settings.ReadString(PlayersKey, PlayersValues[0]);
    const auto found = std::find(std::begin(PlayersValues), std::end(PlayersValues), players);
    computer = found == std::end(PlayersValues) ? 0 : static_cast<int>(found - PlayersValues);
    (computer == 1   ? PlayersComputer1
     : computer == 2 ? PlayersComputer2
                     : PlayersTwo)
        ->SetChecked(true);
    NameThePlayers();
    AfterCommand();
}

void TForm1::PlayersClick(TObject* Sender) {
    const int chosen = Sender == PlayersComputer1 ? 1 : Sender == PlayersComputer2 ? 2 : 0;
    if (chosen == computer) return;
    computer = chosen;
    Settings.WriteString(PlayersKey, PlayersValues[computer]);
    NameThePlayers();
    AfterCommand();
}

void TForm1::StrengthClick(TObject* Sender) {
    const auto found = std::find(StrengthItems.begin(), StrengthItems.end(), Sender);
    strength = static_cast<int>(found - StrengthItems.begin());
    Settings.WriteString(StrengthKey, Mover->Levels().at(static_cast<std::size_t>(strength)));
}

// The computer's box gets "Computer" unless a name was typed there, and a box the computer
// leaves gets its default name back if it still reads "Computer". In a game the names
// change with the boxes, and while it runs the status line and the side panel show them.
void TForm1::NameThePlayers() {
    bool renamed = false;
    for (int player : {1, 2}) {
        TEdit* box = player == 1 ? Edit1 : Edit2;
        const std::string text = box->Text();
        std::string name = text;
        if (player == computer && text == DefaultName(player)) name = ComputerName;
        if (player != computer && text == ComputerName) name = DefaultName(player);
        if (name == text) continue;
        box->SetText(name);
        if (!Image1->Visible()) continue;
        (player == 1 ? Player1Name : Player2Name) = name;
        renamed = true;
    }
    if (!renamed || GameState.Finished != 0) return;
    WritePlayerStatus(History.PlayerToMove(), " is on the turn.");
    if (Image9->Visible()) PaintSidePanel();
}
