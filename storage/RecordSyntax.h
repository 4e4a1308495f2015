// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a game record's file that its reader and its writer share.
#pragma once

#include "storage/GameRecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The first line: the format's name and its version.
inline constexpr std::string_view RecordFormatLine = "glimmora record 1";
inline constexpr std::string_view RecordFormatName = "glimmora record";
inline constexpr int RecordFormatVersion = 1;

// The fields, each on a line of its own as "<key>: <value>".
enum class RecordField { Name1, Name2, Player1, Player2, Colour1, Colour2, Date, Result, Start };
inline constexpr std::array<std::string_view, 9> RecordFieldKeys{
    "name 1", "name 2", "player 1", "player 2", "colour 1", "colour 2", "date", "result", "start"};

// The key of a field, and the field of one side (0 for player 1, 1 for player 2).
constexpr std::string_view KeyOf(RecordField field) {
    return RecordFieldKeys[static_cast<int>(field)];
}
constexpr RecordField SideField(RecordField first, int side) {
    return static_cast<RecordField>(static_cast<int>(first) + side);
}

// Who played a side: a person, or the computer followed by its strength's name.
inline constexpr std::string_view PersonWord = "person";
inline constexpr std::string_view ComputerWord = "computer";

// The results as the record writes them, in the order of RecordResult.
inline constexpr std::array<std::string_view, 8> RecordResultNames{
    "won by player 1",      "won by player 2",      "drawn",       "unfinished",
    "resigned by player 1", "resigned by player 2", "draw agreed", "connection lost"};

constexpr std::string_view NameOf(RecordResult result) {
    return RecordResultNames[static_cast<int>(result)];
}

// The date as ISO 8601 writes it with its offset, "2024-05-01T14:03:27+02:00", and back. The
// reader also takes "Z" for the offset +00:00, and refuses a day or a time that does not exist.
std::string DateText(const RecordDate& date);
std::optional<RecordDate> DateOf(std::string_view text);
