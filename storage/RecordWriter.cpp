// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RecordWriter.h"

#include "files/FileWriter.h"
#include "storage/MoveNotation.h"
#include "storage/RecordError.h"
#include "storage/RecordReader.h"
#include "storage/RecordSyntax.h"
#include "storage/Replay.h"

namespace {

// Eight moves a line: a game of 64 moves takes eight lines.
constexpr std::size_t MovesPerLine = 8;

// Every field goes out as key, colon, space, value and newline, so the text gathered before the
// moves always ends with a complete line.
std::string FieldLine(RecordField field, const std::string& value) {
    return std::string(KeyOf(field)) + ": " + value + "\n";
}

} // namespace

// Builds the whole text in memory and parses it before returning, so a record that is refused
// throws here and its text never reaches a caller.
std::string RecordText(const GameRecord& record, const std::string& file) {
    std::string text = std::string(RecordFormatLine) + "\n";
    for (int side = 0; side < 2; ++side)
        text +=
            FieldLine(SideField(RecordField::Name1, side), "\"" + record.Sides[side].Name + "\"");
    for (int side = 0; side < 2; ++side) {
        const std::optional<engine::Level>& computer = record.Sides[side].Computer;
        text += FieldLine(SideField(RecordField::Player1, side),
                          computer ? std::string(ComputerWord) + " " +
                                         std::string(engine::LevelName(*computer))
                                   : std::string(PersonWord));
    }
    for (int side = 0; side < 2; ++side)
        text += FieldLine(SideField(RecordField::Colour1, side),
                          std::to_string(record.Sides[side].Colour));
    text += FieldLine(RecordField::Date, DateText(record.Date));
    text += FieldLine(RecordField::Result, std::string(NameOf(record.Result)));
    // Only the empty cube with turn 0 goes without this line; an empty cube with turn 1 still gets
    // one.
    if (record.StartCells != CellStates{} || record.StartTurn != 0)
        text += FieldLine(RecordField::Start, PositionText(record.StartCells, record.StartTurn));
    for (std::size_t k = 0; k < record.Moves.size(); ++k) {
        // The separator goes before each move. At k = 0 it is a newline after the last field's
        // own, which leaves a blank line above the moves; at k = 8 it starts the second line.
        text += k % MovesPerLine == 0 ? "\n" : " ";
        text += MoveText(record.Moves[k]);
    }
    // Ends the last line of moves, which the loop leaves open; without moves the text already ends
    // in a newline.
    if (!record.Moves.empty()) text += "\n";
    // Checked as it will be read: the reader's fault is the record's.
    ParseRecord(text, file);
    return text;
}

void WriteRecord(const std::string& path, const GameRecord& record) {
    if (const TFileError error = ReplaceFile(path, RecordText(record, path)))
        throw RecordError(path, 0, error.Reason);
}
