// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests inside one Qt application, headless unless a platform is chosen.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The player's choices and scores go to a configuration and a data folder of the run's
    // own, never the real ones.
    QTemporaryDir configuration, data;
    if (!configuration.isValid() || !data.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication application(argc, argv);
    // Tests close windows without running a message loop that should end.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
