// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FileErrors.h"

#include "vcl/Translate.h"

std::string LoadFailure(const TFileError& error) {
    // The sentence is translated whole and filled in afterwards, so a translation may place the
    // file and the reason in another order. For "abc.txt" and "Permission denied", %1 is the file
    // and %2 the reason.
    return Substituted(Translate("FileErrors", "Could not load \"%1\": %2."),
                       {error.File, error.Reason});
}

std::string CutShortFailure(const std::string& file) {
    return Substituted(Translate("FileErrors", "Could not load \"%1\": the file is cut short."),
                       {file});
}

std::string SameColourFailure(const std::string& file) {
    return Substituted(
        Translate("FileErrors", "Could not load \"%1\": both players have the same colour."),
        {file});
}

std::string SaveFailure(const TFileError& error) {
    return Substituted(Translate("FileErrors", "Could not save \"%1\": %2."),
                       {error.File, error.Reason});
}

std::string DataFolderFailure(const TFileError& error) {
    switch (error.Step) {
    case TCall::GetEnv:
        // No folder is known yet at this step, so only the reason is given.
        return Substituted(Translate("FileErrors", "Could not find the data folder: %1."),
                           {error.Reason});
    case TCall::Chdir:
        return Substituted(Translate("FileErrors", "Could not enter the data folder \"%1\": %2."),
                           {error.File, error.Reason});
    // Any step other than the two above is reported as a failure to make the folder.
    default:
        return Substituted(Translate("FileErrors", "Could not make the data folder \"%1\": %2."),
                           {error.File, error.Reason});
    }
}

// Uses the reason alone; the error's step and file do not reach the text.
std::string ConfigFolderFailure(const TFileError& error) {
    return Substituted(Translate("FileErrors", "Could not find the configuration folder: %1."),
                       {error.Reason});
}
