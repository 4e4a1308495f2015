// SPDX-License-Identifier: GPL-3.0-or-later
// The window and what lies at its settings file's name: a file the program wrote before gives
// back its choices; a pipe or a huge file is never waited on nor read, the window appears at
// once with the default choices, one line on standard error says why, and the choices made
// leave it as it is.
#include "WatchedPipe.h"
#include "WindowFixture.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

class SettingsFile : public WindowFixture {
protected:
    void SetUp() override {
        // The file is laid out before the window comes.
        createInSetUp = false;
        WindowFixture::SetUp();
        std::filesystem::create_directories(Folder());
    }

    static std::string Folder() {
        return QFile::encodeName(qEnvironmentVariable("XDG_CONFIG_HOME")).toStdString() +
               "/glimmora";
    }
    static std::string Path() { return Folder() + "/glimmora.conf"; }

    // The choices the window shows: players, strength and the traced lines.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (TMenuItem* item : {MainWindow->PlayersTwo, MainWindow->PlayersComputer2,
                                MainWindow->PlayersComputer1, MainWindow->ViewLines})
            if (item->Checked()) shown.push_back(item->Name);
        for (TMenuItem* item : MainWindow->StrengthItems)
            if (item->Checked()) shown.push_back(item->Caption());
        return shown;
    }

    // Creates the window, and what it says on standard error meanwhile.
    std::string CreateWindowSaying() {
        testing::internal::CaptureStderr();
        CreateWindow();
        return testing::internal::GetCapturedStderr();
    }

    // The size and the first bytes of the file at the path.
    static std::pair<off_t, std::string> Head(const std::string& path) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {-1, ""};
        std::string head(64, '\0');
        std::ifstream(path, std::ios::binary).read(head.data(), 64);
        return {status.st_size, head};
    }
};

} // namespace

// The choices a file of the program of before holds (as Qt's settings class wrote it) come
// back: the players, the strength the engine names "strong", and the traced lines.
TEST_F(SettingsFile, AFileTheProgramWroteBeforeGivesBackItsChoices) {
    realEngine = true;
    std::ofstream(Path(), std::ios::binary)
        << "[General]\nLinesThroughACell=On\nPlayers=Computer2\nStrength=strong\n";
    CreateWindow();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"PlayersComputer2", "ViewLines", "Strong"}));
}

// A named pipe at the file's name: the window appears with the default choices without
// waiting on it (a watch lets a reader that waits go after a few seconds, and fails the test),
// says once why, and a choice leaves the pipe where it is.
TEST_F(SettingsFile, APipeIsNeverWaitedOn) {
    const WatchedPipe pipe(Path());
    const std::string said = CreateWindowSaying();
    EXPECT_FALSE(pipe.Waited()) << "the window waited on the pipe";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"PlayersTwo", "Weak"}));
    EXPECT_EQ(said, "Settings file \"" + Path() +
                        "\": not a regular file. It is not used this run: the choices start "
                        "from their defaults, and the file is left as it is.\n");
    MainWindow->PlayersComputer2->Click();
    EXPECT_TRUE(MainWindow->PlayersComputer2->Checked());
    struct stat status {};
    ASSERT_EQ(::lstat(Path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A 199 MB file at the file's name is not read: the window appears with the default choices
// (not those at its head), says once why, and a choice leaves the file as it was.
TEST_F(SettingsFile, AHugeFileIsNotRead) {
    std::ofstream(Path(), std::ios::binary)
        << "[General]\nPlayers=Computer2\nLinesThroughACell=On\n";
    // Its length without its bytes: the disk holds no more than the head.
    ASSERT_EQ(::truncate(Path().c_str(), 199'000'000), 0);
    const auto before = Head(Path());
    const std::string said = CreateWindowSaying();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"PlayersTwo", "Weak"}));
    EXPECT_NE(said.find("\"" + Path() + "\": larger than 64 KiB."), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    MainWindow->PlayersComputer1->Click();
    MainWindow->ViewLines->Click();
    EXPECT_EQ(Head(Path()), before);
}
