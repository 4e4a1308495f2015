// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices that last between runs, kept in the desktop's configuration folder
// for the program (on Linux under $XDG_CONFIG_HOME, by default ~/.config), never in the
// working directory.
#pragma once

#include <memory>
#include <string>

class QSettings;

class TUserSettings {
public:
    // The choices of the program of this name.
    explicit TUserSettings(const std::string& program);
    ~TUserSettings();
    TUserSettings(const TUserSettings&) = delete;
    TUserSettings& operator=(const TUserSettings&) = delete;

    // The stored text of a choice; the fallback when there is none.
    std::string ReadString(const std::string& key, const std::string& fallback) const;
    // Stores a choice at once. A folder that cannot be written keeps the choice for this
    // run only: a choice not remembered is no reason to stop the game.
    void WriteString(const std::string& key, const std::string& value);

private:
    // Made when first needed: a run that never reads a choice reads no file.
    QSettings& Settings() const;

    const std::string program;
    mutable std::unique_ptr<QSettings> settings;
};
