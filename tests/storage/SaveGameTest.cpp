// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the saved game as one unit: the steps of a save, in order, and the names it uses.
#include "SaveFixture.h"
#include "vcl/FileWriter.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// One step of a save as the writer took it.
struct Step {
    std::string step, file, path;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& s, std::ostream* out) {
    *out << s.step << ' ' << s.file << ' ' << s.path;
}

class SaveSteps : public SaveFixture {
protected:
    // Records every step and lets it go on.
    void Record() {
        steps.clear();
        FileStepHook() = [this](const std::string& step, const std::string& file,
                                const std::string& path) {
            steps.push_back({step, file, path});
            return 0;
        };
    }

    std::vector<Step> steps;
};

// The part of a name between the saved file's name and the ending: the save's own token.
std::string TokenOf(const std::string& path, const std::string& file, const std::string& ending) {
    const std::string start = "." + file + ".", end = "." + ending;
    EXPECT_EQ(path.rfind(start, 0), 0u) << path;
    EXPECT_GE(path.size(), start.size() + end.size()) << path;
    EXPECT_EQ(path.substr(path.size() - end.size()), end) << path;
    return path.substr(start.size(), path.size() - start.size() - end.size());
}

} // namespace

// Over an existing pair, a save records itself, keeps both old files, writes and syncs both new
// ones under names of its own in the folder, commits, replaces "abc.txt" and then
// "options.txt", and clears up: the folder then holds the two files and nothing else.
TEST_F(SaveSteps, StagesBothUnderOwnNamesCommitsThenReplacesCellsThenOptions) {
    Put(OldPair);
    Record();
    Save(NewPair);

    ASSERT_EQ(steps.size(), 11u);
    const std::string token = TokenOf(steps[0].path, "abc.txt", "pending");
    EXPECT_EQ(token.size(), 16u);
    const std::vector<Step> expected = {
        {"mark", "", ".abc.txt." + token + ".pending"},
        {"keep", "abc.txt", ".abc.txt." + token + ".old"},
        {"keep", "options.txt", ".options.txt." + token + ".old"},
        {"write", "abc.txt", ".abc.txt." + token + ".new"},
        {"sync", "abc.txt", ".abc.txt." + token + ".new"},
        {"write", "options.txt", ".options.txt." + token + ".new"},
        {"sync", "options.txt", ".options.txt." + token + ".new"},
        {"commit", "", ".abc.txt." + token + ".commit"},
        {"replace", "abc.txt", "abc.txt"},
        {"replace", "options.txt", "options.txt"},
        {"finish", "", ".abc.txt." + token + ".commit"},
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(InFolder(), Holding(NewPair));
}

// A first save has no old files to keep; every save stages under names no other save uses.
TEST_F(SaveSteps, EachSaveHasNamesOfItsOwn) {
    std::set<std::string> tokens;
    for (int save = 0; save < 5; ++save) {
        Record();
        Save(save % 2 ? OldPair : NewPair);
        ASSERT_FALSE(steps.empty());
        const auto keeps = std::count_if(steps.begin(), steps.end(),
                                         [](const Step& step) { return step.step == "keep"; });
        EXPECT_EQ(keeps, save == 0 ? 0 : 2) << save;
        tokens.insert(TokenOf(steps[0].path, "abc.txt", "pending"));
    }
    EXPECT_EQ(tokens.size(), 5u);
    EXPECT_EQ(OnDisk(), NewPair);
}
