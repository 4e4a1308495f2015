// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/UserSettings.h"

#include "files/DataFolder.h"
#include "files/FileWriter.h"
#include "files/PosixFile.h"
#include "vcl/FileErrors.h"
#include "vcl/Translate.h"

#include <fcntl.h>

#include <iostream>

// Keeps a program's choices as text by key, in memory and in one settings file. The first read or
// write of a choice loads the file through Choices, and later reads come from memory. A write
// changes memory first, then reads the file afresh, merges the new values into it and replaces it.
// Once a file has been refused, `ignored` stays set and the object writes nothing more. The cached
// state is mutable because even a const read may have to load it.
TUserSettings::TUserSettings(const std::string& program) : program(program) {}

TIniText& TUserSettings::Choices() const {
    // Filled even when the file is refused, so that later reads do not try it, and report it,
    // again.
    if (!choices) choices = ReadFile().value_or(TIniText());
    return *choices;
}

std::optional<TIniText> TUserSettings::ReadFile() const {
    if (folder.empty()) {
        const TFoundPath found = ConfigFolder(program);
        if (found.Error) {
            Ignore(Substituted(Translate("TUserSettings",
                                         "%1 The choices start from their defaults and last for "
                                         "this run only."),
                               {ConfigFolderFailure(found.Error)}));
            return std::nullopt;
        }
        folder = found.Path;
    }
    const std::string path = folder + "/" + program + ".conf";
    const TFileBytes file = ReadRegularFile(AT_FDCWD, path, LargestFile);
    // An empty TIniText and nullopt differ for WriteStrings: the first may be written over, the
    // second stops the write.
    if (!file.Error) return TIniText(file.Bytes);
    // No file yet: the choices start from their defaults, and the first one made writes it.
    if (file.Error.Missing()) return TIniText();
    const std::string reason = file.Error.TooLarge()
                                   ? Translate("TUserSettings", "larger than 64 KiB")
                                   : file.Error.Reason;
    Ignore(Substituted(
        Translate("TUserSettings",
                  "Settings file \"%1\": %2. It is not used this run: the choices start from "
                  "their defaults, and the file is left as it is."),
        {path, reason}));
    return std::nullopt;
}

std::string TUserSettings::ReadString(const std::string& key, const std::string& fallback) const {
    return Choices().Text(key).value_or(fallback);
}

void TUserSettings::WriteString(const std::string& key, const std::string& value) {
    WriteStrings({{key, value}});
}

void TUserSettings::WriteStrings(const std::vector<std::pair<std::string, std::string>>& values) {
    // Memory comes first, so ReadString gives the new value even if saving fails. The call of
    // Choices also loads the file if need be, which settles `ignored` before it is tested.
    for (const auto& [key, value] : values) Choices().SetText(key, value);
    if (ignored) return;
    // Read again, so that the choices another window made since stay.
    std::optional<TIniText> file = ReadFile();
    if (!file) return;
    // If the file holds a=1, another window adds b=2 and this run sets a=3, the result is a=3 and
    // b=2.
    for (const auto& [key, value] : values) file->SetText(key, value);
    choices = std::move(file);
    const TFileContent content[] = {{program + ".conf", choices->Bytes()}};
    // ReadFile would refuse a larger file on the next run, so the old one is kept. Exactly 65536
    // bytes still pass.
    if (content[0].Bytes.size() > LargestFile)
        return NotSaved(Translate("TUserSettings", "The choices would take more than 64 KiB."));
    if (const TFileError error = MakeFolders(folder))
        return NotSaved(Substituted(Translate("TUserSettings", "Could not make the folder: %1."),
                                    {error.Reason}));
    if (const TFileError error = WriteFilesTogether(folder, content, LargestFile))
        NotSaved(SaveFailure(error));
}

void TUserSettings::Ignore(const std::string& message) const {
    ignored = true;
    std::cerr << message << std::endl;
}

void TUserSettings::NotSaved(const std::string& reason) const {
    // Unlike Ignore this leaves `ignored` alone, so the next choice made tries to save again.
    std::cerr << Substituted(
                     Translate("TUserSettings",
                               "Settings folder \"%1\": %2 The choice lasts for this run only."),
                     {folder, reason})
              << std::endl;
}
