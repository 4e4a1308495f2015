// SPDX-License-Identifier: GPL-3.0-or-later
// The player's lasting choices: kept under the configuration folder in a file of the
// program's own, read back by a later run, and nothing in the working directory.
#include "vcl/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class UserSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The test program points the configuration folder at a temporary one.
        ASSERT_FALSE(configuration.isEmpty());
        QDir(configuration + "/vcl-settings-test").removeRecursively();
        QDir::setCurrent(working.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    const QString configuration = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString previous = QDir::currentPath();
    QTemporaryDir working;
};

} // namespace

// A choice written by one run is read by the next; one never written reads as the fallback.
TEST_F(UserSettings, ChoicesLastBetweenRuns) {
    {
        TUserSettings settings("vcl-settings-test");
        EXPECT_EQ(settings.ReadString("Players", "Two"), "Two");
        settings.WriteString("Players", "Computer2");
        settings.WriteString("Strength", "Ünder ström");
    }
    TUserSettings later("vcl-settings-test");
    EXPECT_EQ(later.ReadString("Players", "Two"), "Computer2");
    EXPECT_EQ(later.ReadString("Strength", ""), "Ünder ström");
    EXPECT_EQ(later.ReadString("Other", "none"), "none");
}

// The choices go to a file of the program's own under the configuration folder.
TEST_F(UserSettings, LiveInTheConfigurationFolderOnly) {
    TUserSettings("vcl-settings-test").WriteString("Players", "Computer1");
    QFile file(configuration + "/vcl-settings-test/vcl-settings-test.conf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Players=Computer1"));
    EXPECT_TRUE(QDir(working.path()).isEmpty());
}
