// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own folder for a program's data, chosen by the XDG rules from the
// environment's bytes, unchanged.
#pragma once

#include <string>

// "$XDG_DATA_HOME/<program>" when XDG_DATA_HOME holds an absolute path, otherwise
// "$HOME/.local/share/<program>". Raises EFCreateError when HOME is no absolute path either.
std::string DataFolder(const std::string& program);

// Makes the program's data folder where it is missing, with the folders above it that are
// missing (for the player alone, as the XDG rules ask), and makes it the working directory.
// Raises EFCreateError naming the folder and the reason when it cannot.
void EnterDataFolder(const std::string& program);
