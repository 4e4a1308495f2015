// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FileErrors.h"

#include "vcl/Translate.h"

namespace {

constexpr const char* Context = "FileErrors";

} // namespace

std::string LoadFailure(const TFileError& error) {
    return Translate(Context, "Could not load \"%1\": %2.", {error.File, error.Reason});
}

std::string CutShortFailure(const std::string& file) {
    return Translate(Context, "Could not load \"%1\": the file is cut short.", {file});
}

std::string SameColourFailure(const std::string& file) {
    return Translate(Context, "Could not load \"%1\": both players have the same colour.", {file});
}

std::string SaveFailure(const TFileError& error) {
    return Translate(Context, "Could not save \"%1\": %2.", {error.File, error.Reason});
}

std::string DataFolderFailure(const TFileError& error) {
    switch (error.Step) {
    case TCall::GetEnv:
        return Translate(Context, "Could not find the data folder: %1.", {error.Reason});
    case TCall::Chdir:
        return Translate(Context, "Could not enter the data folder \"%1\": %2.",
                         {error.File, error.Reason});
    default:
        return Translate(Context, "Could not make the data folder \"%1\": %2.",
                         {error.File, error.Reason});
    }
}

std::string ConfigFolderFailure(const TFileError& error) {
    return Translate(Context, "Could not find the configuration folder: %1.", {error.Reason});
}
