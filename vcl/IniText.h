// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a settings file in the INI form that Qt's settings class reads and writes, so
// that the files it wrote still read and it reads the files written here: "[General]" for the
// keys outside a section, "[name]" for the keys "name/…", one "key=value" line each, with its
// escapes of keys (%XX, %UXXXX) and of values (quotes, backslash escapes, a leading @ doubled).
// Values are kept as their bytes: what is not UTF-8 stays as it is.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniText {
public:
    // Reads a file's bytes as Qt's settings class does: comments (from a ";" outside quotes to
    // the end of the line), blank lines and lines that are no "key=value" are passed over; of a
    // key given twice the last value counts.
    explicit TIniText(std::string_view bytes = {});

    // The text under a key ("name", or "section/name"); nothing when there is no such key or
    // its value is no text (a list, or a value of another type).
    std::optional<std::string> Text(const std::string& key) const;
    // Sets the text under a key: in its place when the key is there, otherwise at the end of
    // its section, a new section coming last.
    void SetText(const std::string& key, std::string_view text);

    // The file's bytes: each section once, in the order of the keys, the values read written
    // again as Qt's settings class writes them (a list as it was read).
    std::string Bytes() const;

private:
    struct TEntry {
        // The key, unescaped, as Qt names it.
        std::string Key;
        // The value as the file wrote it, escapes and quotes included.
        std::string Value;
    };

    void Set(std::string key, std::string value);

    std::vector<TEntry> entries;
    // Where each key is among the entries.
    std::map<std::string, std::size_t, std::less<>> places;
};
