// SPDX-License-Identifier: GPL-3.0-or-later
// The Players menu: two people, or the computer for one of them at a level of strength; the
// choice lasts between runs.
#include "app/MainWindow.h"
#include "app/StrengthNames.h"
#include "app/WorkerSearch.h"

#include <algorithm>
#include <optional>

namespace {

// What the choice is stored as.
constexpr const char* PlayersKey = "Players";
constexpr const char* StrengthKey = "Strength";
// The order is part of the code: index 0 is two people, and 1 or 2 is the number of the computer's
// player. ComputerOf and ChoiceOf both rely on it.
constexpr const char* const PlayersValues[] = {"Two", "Computer1", "Computer2"};

// The computer's player a stored choice names, by its place in PlayersValues.
std::optional<Player> ComputerOf(int choice) {
    if (choice == 0) return std::nullopt;
    return choice == 1 ? Player::First : Player::Second;
}

// The inverse of ComputerOf: no computer gives 0, and Player::Second gives 2, so "Computer2" is
// stored.
int ChoiceOf(std::optional<Player> computer) {
    return computer ? Number(*computer) : 0;
}

} // namespace

// Builds one menu item for each level and restores the stored choices before the search goes to
// play. Each call appends to StrengthItems, whose indexes must match the levels, so it is meant to
// be called once.
void TMainWindow::UseMover(std::unique_ptr<TMover> mover) {
    auto search = std::make_unique<WorkerSearch>(std::move(mover));
    // Read here because search is moved away below.
    const std::vector<std::string> levels = search->Levels();
    const std::string stored = Settings.ReadString(StrengthKey, "");
    // The strength is stored by the level's name and not by its index. A name that matches no
    // level, or none stored, leaves 0, the first level.
    int strength = 0;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        TMenuItem* item =
            PlayersMenu->Add("Strength" + std::to_string(level), StrengthCaption(levels[level]), 2);
        item->OnClick = [this](TObject* sender) { StrengthClick(sender); };
        StrengthItems.push_back(item);
        if (levels[level] == stored) strength = static_cast<int>(level);
    }
    PlayersComputer1->SetEnabled(true);
    PlayersComputer2->SetEnabled(true);
    const std::string players = Settings.ReadString(PlayersKey, PlayersValues[0]);
    // Text that is not in PlayersValues counts as two people. "Computer1" is found at index 1,
    // which ComputerOf turns into Player::First.
    const auto found = std::find(std::begin(PlayersValues), std::end(PlayersValues), players);
    const std::optional<Player> computer =
        found == std::end(PlayersValues) ? std::nullopt
                                         : ComputerOf(static_cast<int>(found - PlayersValues));
    play.UseSearch(std::move(search), computer, strength);
    ShowSeats();
}

// The marks are read back from play, so they show the seats it holds and not merely what was asked
// for.
void TMainWindow::ShowSeats() {
    const std::optional<Player> computer = play.ComputerPlayer();
    (computer == Player::First    ? PlayersComputer1
     : computer == Player::Second ? PlayersComputer2
                                  : PlayersTwo)
        ->SetChecked(true);
    // Before UseMover there are no strength items, and at() would throw on the empty list.
    if (!StrengthItems.empty())
        StrengthItems.at(static_cast<std::size_t>(play.Strength()))->SetChecked(true);
}

void TMainWindow::RememberSeats() {
    std::vector<std::pair<std::string, std::string>> choices{
        {PlayersKey, PlayersValues[ChoiceOf(play.ComputerPlayer())]}};
    // Without strength items the stored strength is left out, so an earlier choice stays in the
    // settings.
    if (!StrengthItems.empty())
        choices.emplace_back(StrengthKey,
                             play.Levels().at(static_cast<std::size_t>(play.Strength())));
    Settings.WriteStrings(choices);
}

// Item and level share an index, as UseMover added them in that order; at() throws if play has
// fewer levels than there are items.
void TMainWindow::CaptionStrengths() {
    const std::vector<std::string> levels = play.Levels();
    for (std::size_t level = 0; level < StrengthItems.size(); ++level)
        StrengthItems[level]->SetCaption(StrengthCaption(levels.at(level)));
}

void TMainWindow::PlayersClick(TObject* Sender) {
    const std::optional<Player> chosen = Sender == PlayersComputer1   ? Player::First
                                         : Sender == PlayersComputer2 ? Player::Second
                                                                      : std::optional<Player>();
    // Stored only when play accepts the seat; otherwise the settings keep the earlier choice.
    if (play.SeatComputer(chosen))
        Settings.WriteString(PlayersKey, PlayersValues[ChoiceOf(chosen)]);
}

void TMainWindow::StrengthClick(TObject* Sender) {
    // UseMover gives this handler to the items it puts in StrengthItems, so the search finds the
    // sender and its index is the level.
    const auto found = std::find(StrengthItems.begin(), StrengthItems.end(), Sender);
    play.SetStrength(static_cast<int>(found - StrengthItems.begin()));
    Settings.WriteString(StrengthKey, play.Levels().at(static_cast<std::size_t>(play.Strength())));
}
