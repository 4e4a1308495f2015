// SPDX-License-Identifier: GPL-3.0-or-later
// The words a person reads for what the file library could not do, as the error box and the
// layer's file exceptions (EFOpenError, EFCreateError) give them.
#pragma once

#include "files/FileError.h"

#include <string>

// "Could not load "abc.txt": Permission denied."
std::string LoadFailure(const TFileError& error);

// A saved game's file that no save writes, as Load refuses it: "Could not load "abc.txt": the
// file is cut short.", "Could not load "options.txt": both players have the same colour."
std::string CutShortFailure(const std::string& file);
std::string SameColourFailure(const std::string& file);

// "Could not save "abc.txt": No space left on device."
std::string SaveFailure(const TFileError& error);

// The player's data folder, by the step that failed: "Could not find the data folder: neither
// XDG_DATA_HOME nor HOME is an absolute path.", "Could not make the data folder "<folder>":
// <reason>.", "Could not enter the data folder "<folder>": <reason>."
std::string DataFolderFailure(const TFileError& error);

// "Could not find the configuration folder: neither XDG_CONFIG_HOME nor HOME is an absolute
// path."
std::string ConfigFolderFailure(const TFileError& error);
