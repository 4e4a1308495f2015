// SPDX-License-Identifier: GPL-3.0-or-later
// The player's data folder for the program, as the desktop's command enters it: chosen by the
// XDG rules from the environment's bytes, made where missing, and entered.
#include "vcl/DataFolder.h"
#include "EnvironmentVariable.h"
#include "WorkingFolder.h"
#include "vcl/Exceptions.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>

namespace {

std::string WorkingDirectory() {
    char path[PATH_MAX];
    return ::getcwd(path, sizeof path) ? path : "";
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

struct Environment {
    const char* name;
    // XDG_DATA_HOME, under the test's folder when it starts with "/"; nothing for unset.
    std::optional<std::string> dataHome;
    // Where the folder must be, under the test's folder.
    std::string folder;
};

void PrintTo(const Environment& environment, std::ostream* out) {
    *out << environment.name;
}

const Environment Environments[] = {
    {"DataHomeAbsolute", "/data", "/data/glimmora"},
    {"DataHomeWithByteFF", "/data\xff", "/data\xff/glimmora"},
    {"DataHomeRelative", "data", "/home/.local/share/glimmora"},
    {"DataHomeEmpty", "", "/home/.local/share/glimmora"},
    {"DataHomeUnset", std::nullopt, "/home/.local/share/glimmora"},
};

class DataFolderFor : public ::testing::TestWithParam<Environment> {
protected:
    // Restores the working directory.
    WorkingFolder folder{false};
    const std::string base = folder.Path().toStdString();
};

} // namespace

// The folder comes from XDG_DATA_HOME when it is an absolute path, byte for byte, and from HOME
// otherwise; it is made with every missing folder above it, for the player alone, and entered.
// Entering it again finds it as it is.
TEST_P(DataFolderFor, IsMadeAndEntered) {
    const Environment& environment = GetParam();
    const EnvironmentVariable home("HOME", base + "/home");
    const EnvironmentVariable dataHome(
        "XDG_DATA_HOME", environment.dataHome && environment.dataHome->rfind('/', 0) == 0
                             ? base + *environment.dataHome
                             : environment.dataHome);
    const std::string expected = base + environment.folder;

    EXPECT_EQ(DataFolder("glimmora"), expected);
    EnterDataFolder("glimmora");
    EXPECT_EQ(WorkingDirectory(), expected);
    for (std::string path = expected; path != base; path = path.substr(0, path.rfind('/')))
        EXPECT_EQ(ModeOf(path), 0700u) << path;

    ASSERT_EQ(::chdir(base.c_str()), 0);
    ASSERT_EQ(::chmod(expected.c_str(), 0750), 0);
    EnterDataFolder("glimmora");
    EXPECT_EQ(WorkingDirectory(), expected);
    EXPECT_EQ(ModeOf(expected), 0750u);
}

INSTANTIATE_TEST_SUITE_P(Environments, DataFolderFor, ::testing::ValuesIn(Environments),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that cannot be made or entered raises the error the error box shows, naming the
// folder and the reason; the working directory stays where it was.
TEST(DataFolderFailure, NamesTheFolderAndTheReason) {
    const WorkingFolder folder(false);
    const std::string base = folder.Path().toStdString();
    const std::string file = base + "/file";
    ASSERT_EQ(::close(::creat(file.c_str(), 0644)), 0);
    ASSERT_EQ(::mkdir((base + "/data").c_str(), 0700), 0);
    ASSERT_EQ(::close(::creat((base + "/data/glimmora").c_str(), 0644)), 0);
    const struct {
        std::optional<std::string> home, dataHome;
        std::string error;
    } cases[] = {
        {base, file, "Could not make the data folder \"" + file + "/glimmora\": Not a directory."},
        {base, base + "/data",
         "Could not enter the data folder \"" + base + "/data/glimmora\": Not a directory."},
        {std::nullopt, std::nullopt,
         "Could not find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path."},
        {"home", "data",
         "Could not find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const EnvironmentVariable home("HOME", c.home), dataHome("XDG_DATA_HOME", c.dataHome);
        try {
            EnterDataFolder("glimmora");
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
        EXPECT_EQ(WorkingDirectory(), base);
    }
}
