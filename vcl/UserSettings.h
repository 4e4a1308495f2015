// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices that last between runs, kept in the desktop's configuration folder
// for the program ("$XDG_CONFIG_HOME/<program>/<program>.conf", by default under ~/.config),
// never in the working directory. The file is read and written with the file library, in the
// INI form of Qt's settings class: never waited on, read only up to a size, its path taken as
// the system's bytes, and replaced in one step as the saved games are.
#pragma once

#include "vcl/IniText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TUserSettings {
public:
    // The largest settings file that is read; a larger one is left alone.
    static constexpr std::size_t LargestFile = 64 * 1024;

    // The choices of the program of this name.
    explicit TUserSettings(const std::string& program);

    // The stored text of a choice; the fallback when there is none.
    std::string ReadString(const std::string& key, const std::string& fallback) const;
    // Stores a choice at once, keeping the choices another run stored meanwhile. A choice that
    // cannot be written is kept for this run only, and one line on standard error says why: a
    // choice not remembered is no reason to stop the game. A file that is no regular file, is
    // larger than LargestFile or cannot be read is ignored for the run (one line on standard
    // error says so, and the choices start from their fallbacks) and never written over.
    void WriteString(const std::string& key, const std::string& value);
    // Stores several choices at once, as WriteString stores one, in one write of the file.
    void WriteStrings(const std::vector<std::pair<std::string, std::string>>& values);

private:
    // The choices as this run knows them, read from the file when first needed: a run that
    // never reads a choice reads no file.
    TIniText& Choices() const;
    // The file's choices as they are now; nothing, once reported, when the file is ignored.
    std::optional<TIniText> ReadFile() const;
    // Reports on standard error that the settings are not used this run.
    void Ignore(const std::string& message) const;
    // Reports on standard error that a choice is not remembered.
    void NotSaved(const std::string& reason) const;

    const std::string program;
    // The program's configuration folder; empty until the file is first read.
    mutable std::string folder;
    mutable std::optional<TIniText> choices;
    mutable bool ignored = false;
};
