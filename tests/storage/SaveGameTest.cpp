// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the saved game as one unit: the steps of a save, in order, and the names it uses.
#include "FailingDisk.h"
#include "SaveFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// One step of a save: a call that makes, syncs, renames, links or removes a file.
struct Step {
    std::string call, path, to;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& s, std::ostream* out) {
    *out << s.call << ' ' << s.path << (s.to.empty() ? "" : " -> ") << s.to;
}

class SaveSteps : public SaveFixture {
protected:
    // Records every step and lets it go on.
    void Record() {
        steps.clear();
        SetCallHook([this](const TCallSite& site) {
            if (ChangesFolder(site) || site.Call == TCall::Fsync)
                steps.push_back({CreatesFile(site) ? "create" : CallName(site.Call),
                                 std::string(site.Path), std::string(site.To)});
            return 0;
        });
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

// Over an existing pair, a save records itself and syncs the record and its name, keeps both
// old files, writes and syncs both new ones under names of its own in the folder, syncs the
// folder, commits, replaces "abc.txt" and then "options.txt", syncs the folder, and clears up:
// the folder then holds the two files and nothing else.
TEST_F(SaveSteps, StagesBothUnderOwnNamesCommitsThenReplacesCellsThenOptions) {
    Put(OldPair);
    Record();
    Save(NewPair);

    ASSERT_EQ(steps.size(), 19u);
    const std::string token = TokenOf(steps[0].path, "abc.txt", "pending");
    EXPECT_EQ(token.size(), 16u);
    const std::string cells = ".abc.txt." + token, options = ".options.txt." + token;
    const std::vector<Step> expected = {
        {"create", cells + ".pending", ""},
        {"fsync", cells + ".pending", ""},
        {"fsync", ".", ""},
        {"linkat", "abc.txt", cells + ".old"},
        {"linkat", "options.txt", options + ".old"},
        {"create", cells + ".new", ""},
        {"fsync", cells + ".new", ""},
        {"create", options + ".new", ""},
        {"fsync", options + ".new", ""},
        {"fsync", ".", ""},
        {"renameat", cells + ".pending", cells + ".commit"},
        {"fsync", ".", ""},
        {"renameat", cells + ".new", "abc.txt"},
        {"renameat", options + ".new", "options.txt"},
        {"fsync", ".", ""},
        {"unlinkat", cells + ".old", ""},
        {"unlinkat", options + ".old", ""},
        {"unlinkat", cells + ".commit", ""},
        {"fsync", ".", ""},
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
                                         [](const Step& step) { return step.call == "linkat"; });
        EXPECT_EQ(keeps, save == 0 ? 0 : 2) << save;
        tokens.insert(TokenOf(steps[0].path, "abc.txt", "pending"));
    }
    EXPECT_EQ(tokens.size(), 5u);
    EXPECT_EQ(OnDisk(), NewPair);
}
