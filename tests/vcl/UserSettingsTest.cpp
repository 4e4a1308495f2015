// SPDX-License-Identifier: GPL-3.0-or-later
// The player's lasting choices: kept under the configuration folder in a file of the
// program's own, read back by a later run, and nothing in the working directory. The file is
// the INI text Qt's settings class wrote before and still reads; whatever lies at its name,
// however large, the program never waits on it, never reads more than it may, and never
// writes over what it did not read.
#include "vcl/UserSettings.h"
#include "ByteNamedFolder.h"
#include "EnvironmentVariable.h"
#include "ProgramOutput.h"
#include "WatchedPipe.h"
#include "WorkingFolder.h"
#include "vcl/FileWriter.h"

#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

const std::string Program = "vcl-settings-test";

// What the settings code of before (Qt's settings class, Qt 6.4) wrote for these choices, as
// it wrote them: the keys outside a section under [General], in its order, keys and values
// escaped its way, and a section named like [General] marked with a "%" (which it reads back
// as "General", whatever case it was written in).
constexpr std::string_view WrittenByQt = R"ini([General]
Empty=
Gr%F6%DFe=日本
LinesThroughACell=On
Note=@@home\ttab\x1\x32
Player%201%20name=Ünder ström
Player%202%20name=" \"Quoted\", with; = and \\ "
Players=Computer2
Strength=strong

[%General]
Inner=inside
)ini";

// The choices that file holds.
const std::pair<std::string, std::string> WrittenChoices[] = {
    {"Empty", ""},
    {"Größe", "日本"},
    {"LinesThroughACell", "On"},
    {"Note", "@home\ttab\x01"
             "2"},
    {"Player 1 name", "Ünder ström"},
    {"Player 2 name", " \"Quoted\", with; = and \\ "},
    {"Players", "Computer2"},
    {"Strength", "strong"},
    {"General/Inner", "inside"},
};

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Put(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class UserSettings : public ::testing::Test {
protected:
    // The file of the program's choices in a configuration folder.
    static std::string FileIn(const std::string& configuration,
                              const std::string& program = Program) {
        return configuration + "/" + program + "/" + program + ".conf";
    }
    std::string File() const { return FileIn(configuration); }

    // A run of a program of the choices, in the test's environment: the choice it found under
    // the key (empty for none), storing the value there.
    static std::string Run(const std::string& key, const std::string& value) {
        return OutputOf(SETTINGS_PROBE, {Program, key, value});
    }

    // Whether the working directory holds nothing.
    bool WorkingFolderEmpty() const {
        return std::filesystem::is_empty(working.Path().toStdString());
    }

    // A working directory of the test's own, and a home and configuration folder elsewhere.
    const WorkingFolder working{false};
    const QTemporaryDir place;
    const std::string home = place.path().toStdString() + "/home";
    const std::string configuration = place.path().toStdString() + "/configuration";
    const EnvironmentVariable homeVariable{"HOME", home};
    const EnvironmentVariable configurationVariable{"XDG_CONFIG_HOME", configuration};
};

} // namespace

// A choice written by one run is read by the next; one never written reads as the fallback.
TEST_F(UserSettings, ChoicesLastBetweenRuns) {
    {
        TUserSettings settings(Program);
        EXPECT_EQ(settings.ReadString("Players", "Two"), "Two");
        settings.WriteString("Players", "Computer2");
        settings.WriteString("Strength", "Ünder ström");
    }
    TUserSettings later(Program);
    EXPECT_EQ(later.ReadString("Players", "Two"), "Computer2");
    EXPECT_EQ(later.ReadString("Strength", ""), "Ünder ström");
    EXPECT_EQ(later.ReadString("Other", "none"), "none");
}

// The choices go to a file of the program's own under the configuration folder, in the INI
// form, and nothing goes to the working directory.
TEST_F(UserSettings, LiveInTheConfigurationFolderOnly) {
    TUserSettings(Program).WriteString("Players", "Computer1");
    EXPECT_EQ(Contents(File()), "[General]\nPlayers=Computer1\n");
    EXPECT_TRUE(WorkingFolderEmpty());
}

// A file Qt's settings class wrote reads as it did; a new choice changes its line alone,
// and the file stays in the form that class writes.
TEST_F(UserSettings, AFileQtsSettingsWroteStillReads) {
    Put(File(), WrittenByQt);
    TUserSettings settings(Program);
    for (const auto& [key, value] : WrittenChoices)
        EXPECT_EQ(settings.ReadString(key, "fallback"), value) << key;

    settings.WriteString("Players", "Two");
    std::string expected(WrittenByQt);
    expected.replace(expected.find("Players=Computer2"), 17, "Players=Two");
    EXPECT_EQ(Contents(File()), expected);
}

// What is written here, Qt's settings class reads as it was written, from the same bytes as
// that class would write for it: every escape of keys and values, the sections, and the
// [General] section.
TEST_F(UserSettings, QtsSettingsReadWhatIsWritten) {
    const std::pair<std::string, std::string> choices[] = {
        {"Players", "Computer1"},
        {"Empty", ""},
        {"Lead", " space"},
        {"Trail", "space "},
        {"Separators", "a;b,c=d"},
        {"Quotes", "say \"so\""},
        {"Backslash", "a\\b"},
        {"At", "@home"},
        {"AtAt", "@@home"},
        {"Controls", "tab\tnew\nline\r\x01"
                     "2a\x1f"
                     "f\x7f"},
        {"Letters", "Ünder ström 日本 😀"},
        {"Brackets", "[General]"},
        {"Comment", ";not a comment"},
        {"Player 1 name", "Ann"},
        {"Größe", "big"},
        {"日本", "Japan"},
        {"View/Lines", "On"},
        {"General/Inner", "inside"},
    };
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        const auto& [key, value] = choices[i];
        SCOPED_TRACE(key);
        // Qt's settings class keeps what it read of a file: each case a file of its own.
        const std::string program = Program + std::to_string(i);
        TUserSettings(program).WriteString(key, value);
        QSettings read(QString::fromStdString(FileIn(configuration, program)),
                       QSettings::IniFormat);
        EXPECT_EQ(read.value(QString::fromStdString(key)).toString().toStdString(), value);

        const std::string byQt = configuration + "/by-qt-" + std::to_string(i) + ".conf";
        {
            QSettings written(QString::fromStdString(byQt), QSettings::IniFormat);
            written.setValue(QString::fromStdString(key), QString::fromStdString(value));
        }
        EXPECT_EQ(Contents(FileIn(configuration, program)), Contents(byQt));
    }
}

// A choice's bytes come back as they were, UTF-8 or not.
TEST_F(UserSettings, ValuesKeepTheirBytes) {
    const std::string name = "Caf\xe9 \xff\xfe";
    TUserSettings(Program).WriteString("Name", name);
    EXPECT_EQ(TUserSettings(Program).ReadString("Name", ""), name);
}

// A choice made in one window leaves those another window made since as they are.
TEST_F(UserSettings, TheChoicesOfAnotherWindowStay) {
    TUserSettings first(Program), second(Program);
    EXPECT_EQ(second.ReadString("Players", "Two"), "Two");
    first.WriteString("Players", "Computer1");
    second.WriteString("Lines", "On");
    TUserSettings later(Program);
    EXPECT_EQ(later.ReadString("Players", "Two"), "Computer1");
    EXPECT_EQ(later.ReadString("Lines", "Off"), "On");
}

// The file is read up to 64 KiB: a file of that size still reads.
TEST_F(UserSettings, AFileOfTheLargestSizeReads) {
    std::string content = "[General]\nPlayers=Computer1\n";
    content += ";" + std::string(TUserSettings::LargestFile - content.size() - 2, '.') + "\n";
    ASSERT_EQ(content.size(), TUserSettings::LargestFile);
    Put(File(), content);
    EXPECT_EQ(TUserSettings(Program).ReadString("Players", "Two"), "Computer1");
}

namespace {

// What may lie at the settings file's name that the program cannot use.
struct Unusable {
    const char* Name;
    // Makes it at the path.
    void (*Make)(const std::string& path);
    // Why it is not used, as the line on standard error says.
    const char* Reason;
};

void PrintTo(const Unusable& unusable, std::ostream* out) {
    *out << unusable.Name;
}

const Unusable UnusableFiles[] = {
    // Made by the test, which watches it.
    {"NamedPipe", nullptr, "not a regular file"},
    {"LargerThan64KiB",
     [](const std::string& path) {
         std::string content = "[General]\nPlayers=Computer1\n";
         content.resize(TUserSettings::LargestFile + 1, ';');
         Put(path, content);
     },
     "larger than 64 KiB"},
    {"Folder", [](const std::string& path) { std::filesystem::create_directories(path); },
     "Is a directory"},
    {"FileForItsFolder",
     [](const std::string& path) { Put(std::filesystem::path(path).parent_path(), "x"); },
     "Not a directory"},
};

class UnusableFile : public UserSettings, public ::testing::WithParamInterface<Unusable> {};

} // namespace

// What lies at the settings file's name: its kind, and a regular file's content (or the
// content of a regular file where its folder should be).
std::string Snapshot(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        const std::string folder = std::filesystem::path(path).parent_path();
        return ::lstat(folder.c_str(), &status) == 0 && S_ISREG(status.st_mode)
                   ? "a file for its folder: " + Contents(folder)
                   : "nothing";
    }
    if (S_ISFIFO(status.st_mode)) return "a pipe";
    if (S_ISDIR(status.st_mode)) return "a folder";
    return S_ISREG(status.st_mode) ? "a file: " + Contents(path) : "something else";
}

// A pipe, a folder, a file too large, or a file that cannot be read at the settings file's
// name: the run starts from the defaults at once, never waiting on it; one line on standard
// error names the file and says why; choices made last for this run only, and what lies there
// stays as it was, for the next run too.
TEST_P(UnusableFile, IsIgnoredForTheRunAndNeverWrittenOver) {
    const Unusable& unusable = GetParam();
    std::filesystem::create_directories(configuration);
    std::optional<WatchedPipe> pipe;
    if (unusable.Make) {
        unusable.Make(File());
    } else {
        std::filesystem::create_directories(configuration + "/" + Program);
        pipe.emplace(File());
    }
    const std::string before = Snapshot(File());

    testing::internal::CaptureStderr();
    {
        TUserSettings settings(Program);
        EXPECT_EQ(settings.ReadString("Players", "Two"), "Two");
        settings.WriteString("Players", "Computer1");
        EXPECT_EQ(settings.ReadString("Players", "Two"), "Computer1");
        settings.WriteString("Lines", "On");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("\"" + File() + "\": " + unusable.Reason), std::string::npos) << said;
    if (pipe) {
        EXPECT_FALSE(pipe->Waited()) << "the settings waited on the pipe";
    }
    EXPECT_EQ(Snapshot(File()), before);

    testing::internal::CaptureStderr();
    EXPECT_EQ(TUserSettings(Program).ReadString("Players", "Two"), "Two");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Snapshot(File()), before);
}

INSTANTIATE_TEST_SUITE_P(AtTheName, UnusableFile, ::testing::ValuesIn(UnusableFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

// XDG_CONFIG_HOME counts only as an absolute path, as the XDG rules say: relative, empty or
// unset, a run's choices go under $HOME/.config, and never into the working directory.
TEST_F(UserSettings, ARelativeConfigurationHomeIsIgnored) {
    for (const std::optional<std::string>& value :
         {std::optional<std::string>("rel/cfg"), std::optional<std::string>(""),
          std::optional<std::string>()}) {
        SCOPED_TRACE(value.value_or("unset"));
        const EnvironmentVariable relative("XDG_CONFIG_HOME", value);
        std::filesystem::remove_all(home);
        EXPECT_EQ(Run("Players", "Computer1"), "");
        EXPECT_EQ(Contents(FileIn(home + "/.config")), "[General]\nPlayers=Computer1\n");
        EXPECT_TRUE(WorkingFolderEmpty());
        EXPECT_EQ(Run("Players", "Two"), "Computer1");
    }
}

// The configuration folder is the environment's bytes, whether they are UTF-8 or not; the
// folders that are missing are made for the player alone.
TEST_F(UserSettings, TheConfigurationHomeIsTakenAsBytes) {
    std::filesystem::create_directories(configuration);
    const ByteNamedFolder bytes(configuration, "cfg");
    const EnvironmentVariable named("XDG_CONFIG_HOME", bytes.Path() + "/below");
    EXPECT_EQ(Run("Players", "Computer2"), "");
    EXPECT_EQ(Contents(FileIn(bytes.Path() + "/below")), "[General]\nPlayers=Computer2\n");
    struct stat status {};
    ASSERT_EQ(::stat((bytes.Path() + "/below").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(Run("Players", "Two"), "Computer2");
    // No folder of another name, such as one with U+FFFD for the byte.
    const std::filesystem::directory_iterator folder(configuration);
    EXPECT_EQ(std::distance(begin(folder), end(folder)), 1);
}

// Without a configuration folder at all the choices last for the run, and one line says why.
TEST_F(UserSettings, WithoutAConfigurationFolderChoicesLastForTheRun) {
    const EnvironmentVariable noHome("HOME", std::nullopt), noConfiguration("XDG_CONFIG_HOME", "c");
    testing::internal::CaptureStderr();
    TUserSettings settings(Program);
    settings.WriteString("Players", "Computer1");
    EXPECT_EQ(settings.ReadString("Players", "Two"), "Computer1");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("neither XDG_CONFIG_HOME nor HOME is an absolute path"), std::string::npos)
        << said;
    EXPECT_TRUE(WorkingFolderEmpty());
}

// The file is replaced in one step, as the saved games are: a write that fails leaves it as it
// was, the choice lasts for the run, and one line names the folder and the reason.
TEST_F(UserSettings, AFailedWriteLeavesTheFileAsItWas) {
    TUserSettings(Program).WriteString("Players", "Computer1");
    const std::string before = Contents(File());
    FileStepHook() = [](const std::string& step, const std::string&, const std::string&) {
        return step == "write" ? ENOSPC : 0;
    };
    testing::internal::CaptureStderr();
    TUserSettings settings(Program);
    settings.WriteString("Players", "Two");
    const std::string said = testing::internal::GetCapturedStderr();
    FileStepHook() = nullptr;
    EXPECT_EQ(settings.ReadString("Players", "Computer1"), "Two");
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(configuration + "/" + Program), std::string::npos) << said;
    EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
    EXPECT_EQ(Contents(File()), before);
    EXPECT_EQ(std::filesystem::directory_iterator(configuration + "/" + Program)->path(), File());
}
