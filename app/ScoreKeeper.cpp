// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScoreKeeper.h"

#include "files/DataFolder.h"
#include "vcl/FileErrors.h"
#include "vcl/Translate.h"

#include <iostream>
#include <utility>

namespace {

// What is wrong with the text of the file at a path.
std::string FaultWords(const ScoresFault& fault, const std::string& path) {
    const std::string line = std::to_string(fault.Line);
    switch (fault.What) {
    case ScoresFault::Kind::NotScores:
        return Substituted(
            Translate("TScoreKeeper", "\"%1\" holds no scores: its first line is not \"%2\"."),
            {path, "glimmora scores 1"});
    case ScoresFault::Kind::LaterVersion:
        return Substituted(
            Translate("TScoreKeeper", "\"%1\" holds scores of a later version of the game (%2)."),
            {path, std::to_string(fault.Version)});
    case ScoresFault::Kind::NotAnEntry:
        return Substituted(Translate("TScoreKeeper", "\"%1\", line %2: this is no score."),
                           {path, line});
    case ScoresFault::Kind::Twice:
        return Substituted(
            Translate("TScoreKeeper", "\"%1\", line %2: the same players' scores a second time."),
            {path, line});
    }
    return path;
}

} // namespace

TScoreKeeper::TScoreKeeper(std::string program) : program(std::move(program)) {}

// An unset folder has not been looked for yet, an empty one could not be had, and any other is the
// path. The lookup and its message therefore happen once, and later calls answer from the stored
// result.
bool TScoreKeeper::FindFolder() {
    if (folder) return !folder->empty();
    const TFoundPath found = DataFolder(program);
    folder = found.Error ? std::string() : found.Path;
    if (found.Error)
        Say(Substituted(Translate("TScoreKeeper", "%1 The scores last until the program ends."),
                        {DataFolderFailure(found.Error)}));
    return !folder->empty();
}

std::string TScoreKeeper::Path() {
    return FindFolder() ? *folder + "/" + ScoresFileName : std::string();
}

const ScoreTable& TScoreKeeper::Table() {
    Refresh();
    return table;
}

// Counts in memory alone when the file is ignored, behind the table or has no folder; otherwise
// UpdateScores applies the same count to the scores in the file, and Take adopts the table it
// hands back.
void TScoreKeeper::Count(const FinishedGame& game) {
    const auto count = [&game](ScoreTable& scores) { return scores.Count(game); };
    if (ignored || unsaved || !FindFolder()) {
        // After a failed save, each game that counts tries the write again with the whole table.
        // An ignored file is not written.
        if (count(table) && !ignored) Write();
        return;
    }
    ScoresUpdate update = UpdateScores(*folder, count);
    // A file that cannot be used leaves table as it was, so the game is still counted there, in
    // memory.
    if (!Take(std::move(update.Read))) {
        count(table);
        return;
    }
    Written(update.Written);
}

// The one place that clears ignored: from here on a file that could not be read may be
// overwritten.
void TScoreKeeper::Reset() {
    table.Reset();
    ignored = false;
    Write();
}

void TScoreKeeper::Refresh() {
    // While unsaved, the table holds games the file lacks, and reading the file would lose them.
    if (ignored || unsaved || !FindFolder()) return;
    Take(ReadScores(*folder));
}

bool TScoreKeeper::Take(ScoresRead read) {
    if (read.Error || read.Read.Fault) {
        // Set before anything else can write, so that later counts stay in memory and the file
        // keeps its content until Reset.
        ignored = true;
        const std::string path = Path();
        const std::string why =
            read.Error ? LoadFailure(read.Error.For(path)) : FaultWords(*read.Read.Fault, path);
        Say(Substituted(
            Translate("TScoreKeeper",
                      "%1 The file is left as it is, and the scores last until the program "
                      "ends; Reset replaces it."),
            {why}));
        return false;
    }
    table = std::move(read.Read.Table);
    return true;
}

void TScoreKeeper::Write() {
    if (FindFolder()) Written(WriteScores(*folder, table));
}

void TScoreKeeper::Written(const TFileError& error) {
    // A failed write keeps Refresh from reading the file until a later write succeeds. Success
    // also clears trouble, so the same failure is reported again if it returns.
    unsaved = static_cast<bool>(error);
    if (!error) {
        trouble.clear();
        return;
    }
    Say(Substituted(Translate("TScoreKeeper", "%1 The scores last until the program ends."),
                    {SaveFailure(error.For(Path()))}));
}

void TScoreKeeper::Say(std::string words) {
    // Only a message that differs from the last one is printed, so a failure that repeats at each
    // game is said once.
    if (words == trouble) return;
    trouble = std::move(words);
    std::cerr << trouble << std::endl;
}
