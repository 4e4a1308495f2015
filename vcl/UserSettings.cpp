// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/UserSettings.h"

#include "files/PosixFile.h"
#include "vcl/DataFolder.h"
#include "vcl/Exceptions.h"
#include "vcl/FileWriter.h"
#include "vcl/Translate.h"

#include <fcntl.h>

#include <iostream>

namespace {

constexpr const char* Context = "TUserSettings";

} // namespace

TUserSettings::TUserSettings(const std::string& program) : program(program) {}

TIniText& TUserSettings::Choices() const {
    if (!choices) choices = ReadFile().value_or(TIniText());
    return *choices;
}

std::optional<TIniText> TUserSettings::ReadFile() const {
    if (folder.empty()) {
        try {
            folder = ConfigFolder(program);
        } catch (const Exception& error) {
            Ignore(Translate(Context,
                             "%1 The choices start from their defaults and last for "
                             "this run only.",
                             {error.Message()}));
            return std::nullopt;
        }
    }
    const std::string path = folder + "/" + program + ".conf";
    const TFileBytes file = ReadRegularFile(AT_FDCWD, path, LargestFile);
    if (file.Result == TFileBytes::Read) return TIniText(file.Bytes);
    // No file yet: the choices start from their defaults, and the first one made writes it.
    if (file.Result == TFileBytes::Absent) return TIniText();
    const std::string reason = file.Result == TFileBytes::TooLarge
                                   ? Translate(Context, "larger than 64 KiB")
                                   : file.Reason;
    Ignore(Translate(Context,
                     "Settings file \"%1\": %2. It is not used this run: the choices start from "
                     "their defaults, and the file is left as it is.",
                     {path, reason}));
    return std::nullopt;
}

std::string TUserSettings::ReadString(const std::string& key, const std::string& fallback) const {
    return Choices().Text(key).value_or(fallback);
}

void TUserSettings::WriteString(const std::string& key, const std::string& value) {
    Choices().SetText(key, value);
    if (ignored) return;
    // Read again, so that the choices another window made since stay.
    std::optional<TIniText> file = ReadFile();
    if (!file) return;
    file->SetText(key, value);
    choices = std::move(file);
    const TFileContent content[] = {{program + ".conf", choices->Bytes()}};
    if (content[0].Bytes.size() > LargestFile)
        return NotSaved(Translate(Context, "The choices would take more than 64 KiB."));
    if (const std::string reason = MakeFolders(folder); !reason.empty())
        return NotSaved(Translate(Context, "Could not make the folder: %1.", {reason}));
    try {
        WriteFilesTogether(folder, content, LargestFile);
    } catch (const Exception& error) {
        NotSaved(error.Message());
    }
}

void TUserSettings::Ignore(const std::string& message) const {
    ignored = true;
    std::cerr << message << std::endl;
}

void TUserSettings::NotSaved(const std::string& reason) const {
    std::cerr << Translate(Context,
                           "Settings folder \"%1\": %2 The choice lasts for this run only.",
                           {folder, reason})
              << std::endl;
}
