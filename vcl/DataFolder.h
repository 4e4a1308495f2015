// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own folders for a program's data and for its settings, chosen by the XDG rules
// from the environment's bytes, unchanged: a relative path in a variable is ignored.
#pragma once

#include <string>

// "$XDG_DATA_HOME/<program>" when XDG_DATA_HOME holds an absolute path, otherwise
// "$HOME/.local/share/<program>". Raises EFCreateError when HOME is no absolute path either.
std::string DataFolder(const std::string& program);

// "$XDG_CONFIG_HOME/<program>" when XDG_CONFIG_HOME holds an absolute path, otherwise
// "$HOME/.config/<program>". Raises EFCreateError when HOME is no absolute path either.
std::string ConfigFolder(const std::string& program);

// Makes a folder (an absolute path) where it is missing, with the folders above it that are
// missing, for the player alone, as the XDG rules ask: empty, or the reason it could not.
std::string MakeFolders(const std::string& folder);

// Makes the program's data folder where it is missing and makes it the working directory.
// Raises EFCreateError naming the folder and the reason when it cannot.
void EnterDataFolder(const std::string& program);
