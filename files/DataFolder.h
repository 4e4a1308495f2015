// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own folders for a program's data and for its settings, chosen by the XDG rules
// from the environment's bytes, unchanged: a relative path in a variable is ignored.
#pragma once

#include "files/FileError.h"

#include <string>

// "$XDG_DATA_HOME/<program>" when XDG_DATA_HOME holds an absolute path, otherwise
// "$HOME/.local/share/<program>". When HOME is no absolute path either, an error of getenv
// says so: "neither XDG_DATA_HOME nor HOME is an absolute path".
TFoundPath DataFolder(const std::string& program);

// "$XDG_CONFIG_HOME/<program>" when XDG_CONFIG_HOME holds an absolute path, otherwise
// "$HOME/.config/<program>"; the same error when HOME is no absolute path either.
TFoundPath ConfigFolder(const std::string& program);

// Makes a folder (an absolute path) where it is missing, with the folders above it that are
// missing, for the player alone, as the XDG rules ask.
TFileError MakeFolders(const std::string& folder);

// Makes the program's data folder where it is missing and makes it the working directory. An
// error names the folder, and its step says what could not be done: finding the folder
// (getenv), making it (mkdirat) or entering it (chdir).
TFileError EnterDataFolder(const std::string& program);
