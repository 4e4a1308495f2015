// SPDX-License-Identifier: GPL-3.0-or-later
// A working directory whose path is not UTF-8, such as a name with the byte 0xff: the paths
// stay the system's bytes, and Save and Load work there as anywhere.
#include "SaveFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

// Enters a folder of the working directory by its bytes, and goes back when it goes.
class EnteredFolder {
public:
    explicit EnteredFolder(const std::string& name) {
        char here[PATH_MAX];
        if (!::getcwd(here, sizeof here) || ::mkdir(name.c_str(), 0755) != 0 ||
            ::chdir(name.c_str()) != 0)
            throw std::runtime_error("cannot enter the folder");
        previous = here;
    }
    ~EnteredFolder() {
        if (::chdir(previous.c_str()) != 0) std::abort();
    }
    EnteredFolder(const EnteredFolder&) = delete;
    EnteredFolder& operator=(const EnteredFolder&) = delete;

private:
    std::string previous;
};

using ByteNamedFolder = SaveFixture;

} // namespace

// Saved in "saves\xff" and beside a link into "other\xfe", the pair lies in those folders under
// their own bytes, and loads back.
TEST_F(ByteNamedFolder, HoldsTheSavedGame) {
    const std::string saves = "saves\xff", other = "other\xfe";
    ASSERT_EQ(::mkdir(PathOf(other).c_str(), 0755), 0);
    const EnteredFolder entered(saves);
    ASSERT_EQ(::symlink(("../" + other + "/options").c_str(), "options.txt"), 0);
    Save(OldPair);
    Save(NewPair);
    EXPECT_EQ(Entries(PathOf(saves)),
              (FolderEntries{{"abc.txt", NewPair.Cells},
                             {"options.txt", "-> ../" + other + "/options"}}));
    EXPECT_EQ(Entries(PathOf(other)), (FolderEntries{{"options", NewPair.Options}}));
    EXPECT_EQ(Load(), NewPair);
}
