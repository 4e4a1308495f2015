// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ScoresFile.h"

#include "files/DataFolder.h"
#include "files/FileReader.h"
#include "files/FileWriter.h"

#include <charconv>

namespace {

constexpr std::string_view FormatName = "glimmora scores";
constexpr int FormatVersion = 1;
constexpr std::string_view ComputerWord = "computer";
constexpr std::string_view Blanks = " \t";
constexpr std::string_view HexDigits = "0123456789abcdef";
// MostGames has nine digits.
constexpr std::size_t MostDigits = 9;

// Takes an unsigned char so that the bytes of UTF-8 sequences, from 0x80 up, are not negative and
// do not count as below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

std::string Quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (IsControl(byte)) {
            text += "\\x";
            // The high four bits come first, always as two digits: a line feed, byte 10, becomes
            // \x0a and so cannot break the entry's line in two.
            text += HexDigits[byte >> 4];
            text += HexDigits[byte & 15];
        } else {
            text += c;
        }
    }
    return text + "\"";
}

// Reads the fields of one line from the front.
class LineReader {
public:
    // Keeps a view, not a copy: the line's characters must outlive the reader. Each successful
    // read cuts its field off the front of the view.
    explicit LineReader(std::string_view line) : rest(line) {}

    // Blanks, then the field's end or more; false at the end of the line.
    bool Blank() {
        const std::size_t start = rest.find_first_not_of(Blanks);
        // With nothing left, the search gives npos, which is not 0, so this is true at the end of
        // the line too; a caller that needs another field finds out when reading that field fails.
        const bool blank = start != 0;
        rest.remove_prefix(start == std::string_view::npos ? rest.size() : start);
        return blank;
    }
    bool AtEnd() const { return rest.empty(); }

    // Undoes what Quoted does. The view is cut only after the closing quote is found, so a refused
    // name leaves it as it was.
    std::optional<std::string> Name() {
        if (rest.empty() || rest.front() != '"') return std::nullopt;
        std::string name;
        std::size_t at = 1;
        for (; at < rest.size() && rest[at] != '"'; ++at) {
            const char c = rest[at];
            // A raw control character is refused: in a name it has to be written as an escape.
            if (IsControl(static_cast<unsigned char>(c))) return std::nullopt;
            if (c != '\\') {
                name += c;
                continue;
            }
            if (++at == rest.size()) return std::nullopt;
            if (rest[at] == '"' || rest[at] == '\\') {
                name += rest[at];
                continue;
            }
            // Both digits must lie within the line. They are looked up in HexDigits, so capital A
            // to F are refused.
            if (rest[at] != 'x' || at + 2 >= rest.size()) return std::nullopt;
            const std::size_t high = HexDigits.find(rest[at + 1]);
            const std::size_t low = HexDigits.find(rest[at + 2]);
            if (high == std::string_view::npos || low == std::string_view::npos)
                return std::nullopt;
            // For \x1f, high is 1 and low is 15, which gives byte 31. Any byte is accepted in this
            // form, not just control characters.
            name += static_cast<char>(high * 16 + low);
            // Stops on the second digit; the loop's own step then moves past it.
            at += 2;
        }
        // The line ended before a closing quote.
        if (at == rest.size()) return std::nullopt;
        rest.remove_prefix(at + 1);
        return name;
    }

    // Matches a prefix only, so "computers" passes here; callers ask for a blank afterwards to
    // refuse it.
    bool Word(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    std::optional<int> Figure() {
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        // At most nine digits, leading zeros included, keeps the value to 999999999, which fits an
        // int. The conversion below therefore cannot overflow, and its result needs no check.
        if (digits == 0 || digits > MostDigits) return std::nullopt;
        int figure = 0;
        std::from_chars(rest.data(), rest.data() + digits, figure);
        rest.remove_prefix(digits);
        return figure;
    }

private:
    std::string_view rest;
};

// The entry of a line; none when the line is no entry.
std::optional<Score> EntryOf(std::string_view line) {
    LineReader reader(line);
    reader.Blank();
    Score score;
    const std::optional<std::string> first = reader.Name();
    if (!first || !reader.Blank()) return std::nullopt;
    // A name starts with a quote, so a player called computer is not taken for this word.
    score.Key.AgainstComputer = reader.Word(ComputerWord);
    if (score.Key.AgainstComputer && !reader.Blank()) return std::nullopt;
    const std::optional<std::string> second = reader.Name();
    if (!second) return std::nullopt;
    score.Key.First = *first;
    score.Key.Second = *second;
    // The order has to match the one in which TextOf writes the figures.
    for (int* figure : {&score.Wins, &score.Losses, &score.Draws}) {
        if (!reader.Blank()) return std::nullopt;
        const std::optional<int> read = reader.Figure();
        if (!read) return std::nullopt;
        *figure = *read;
    }
    reader.Blank();
    // Anything after the third figure, other than blanks, makes the line no entry.
    if (!reader.AtEnd()) return std::nullopt;
    return score;
}

// The version the first line names, or none when it names no version of the format.
std::optional<int> VersionOf(std::string_view line) {
    LineReader reader(line);
    reader.Blank();
    if (!reader.Word(FormatName) || !reader.Blank()) return std::nullopt;
    const std::optional<int> version = reader.Figure();
    reader.Blank();
    // Text after the number means the line names no version, even if the number itself was read.
    if (!reader.AtEnd()) return std::nullopt;
    return version;
}

} // namespace

std::string TextOf(const ScoreTable& table) {
    std::string text = std::string(FormatName) + " " + std::to_string(FormatVersion) + "\n";
    // Entries are written in the table's own order, which ReadScoresText restores by appending
    // them line by line.
    for (const Score& score : table.Entries()) {
        text += Quoted(score.Key.First) + " ";
        if (score.Key.AgainstComputer) text += std::string(ComputerWord) + " ";
        text += Quoted(score.Key.Second);
        for (const int figure : {score.Wins, score.Losses, score.Draws})
            text += " " + std::to_string(figure);
        text += "\n";
    }
    return text;
}

ScoresText ReadScoresText(std::string_view text) {
    ScoreTable table;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Steps over the newline as well. A last line without one has end equal to the size, and
        // the minimum keeps the cut within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        ++number;
        if (number == 1) {
            const std::optional<int> version = VersionOf(line);
            // An empty optional compares less than any number, so no version fails this test and
            // is caught by the next one as NotScores. Only a real version is dereferenced.
            if (version > FormatVersion)
                return {{}, ScoresFault{ScoresFault::Kind::LaterVersion, 1, *version}};
            if (version != FormatVersion) return {{}, ScoresFault{ScoresFault::Kind::NotScores, 1}};
            continue;
        }
        // Skipped lines have already been counted, so a fault names the line as an editor shows
        // it.
        if (line.find_first_not_of(Blanks) == std::string_view::npos) continue;
        std::optional<Score> entry = EntryOf(line);
        // One bad line gives up the whole text: the result holds an empty table, not the entries
        // read so far.
        if (!entry) return {{}, ScoresFault{ScoresFault::Kind::NotAnEntry, number}};
        if (!table.Append(std::move(*entry)))
            return {{}, ScoresFault{ScoresFault::Kind::Twice, number}};
    }
    // An empty text never enters the loop, so its missing first line is reported here.
    if (number == 0) return {{}, ScoresFault{ScoresFault::Kind::NotScores, 1}};
    return {std::move(table), std::nullopt};
}

namespace {

const std::string Names[] = {ScoresFileName};

// Keeps two failures apart: Error for a file that could not be read, and the text's Fault for one
// that was read but is not a table.
ScoresRead ScoresOf(const TFilesRead& file) {
    // No folder yet is no scores yet.
    if (file.Error.Missing()) return {};
    if (file.Error) return {{}, file.Error};
    if (file.Contents.empty()) return {};
    return {ReadScoresText(file.Contents.front()), {}};
}

// The caller passes the lock it holds, so that UpdateScores can write under the same hold as its
// read.
TFileError WriteTable(const TFolderLock& lock, const ScoreTable& table) {
    const TFileContent content[] = {{ScoresFileName, TextOf(table)}};
    return WriteFilesTogether(lock, content, LargestScoresFile);
}

} // namespace

ScoresRead ReadScores(const std::string& folder) {
    return ScoresOf(ReadFilesTogether(folder, Names, LargestScoresFile));
}

TFileError WriteScores(const std::string& folder, const ScoreTable& table) {
    // The folder is made first because the lock is taken on it.
    if (const TFileError error = MakeFolders(folder)) return error.For(ScoresFileName);
    const TFolderLock lock(folder);
    if (lock.Error()) return lock.Error().For(ScoresFileName);
    return WriteTable(lock, table);
}

ScoresUpdate UpdateScores(const std::string& folder,
                          const std::function<bool(ScoreTable&)>& change) {
    ScoresUpdate update;
    // Refers into update itself. The assignment to update.Read further down replaces the contents
    // of the same object, so this then names the table just read.
    ScoreTable& table = update.Read.Read.Table;
    if (const TFileError error = MakeFolders(folder)) {
        // There is no file to read: the change is one of no scores, and cannot be kept.
        if (change(table)) update.Written = error.For(ScoresFileName);
        return update;
    }
    const TFolderLock lock(folder);
    if (lock.Error()) {
        update.Read.Error = lock.Error().For(ScoresFileName);
        return update;
    }
    update.Read = ScoresOf(ReadFilesTogether(lock, Names, LargestScoresFile));
    // The order matters: change runs only after a read without error or fault, so an unreadable
    // file is never overwritten with an empty table.
    if (update.Read.Error || update.Read.Read.Fault || !change(table)) return update;
    update.Written = WriteTable(lock, table);
    return update;
}
