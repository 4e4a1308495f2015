// SPDX-License-Identifier: GPL-3.0-or-later
// The application's icon: taken from the first folder that holds a readable picture.
#include "ByteNamedFolder.h"
#include "Watchdog.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void WritePng(const QString& path, QRgb colour) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "PNG"));
}

// The colour of the middle of the application's icon, drawn at its own size.
QRgb IconColour() {
    const QIcon icon = QApplication::windowIcon();
    return icon.pixmap(QSize(32, 32)).toImage().pixel(16, 16);
}

class Icon : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }

    int argc = 0;
    TApplication application{argc, nullptr};
    QTemporaryDir first, second;
};

} // namespace

// Folders are searched in order; one without the file, or with a file that is no picture,
// is passed over.
TEST_F(Icon, ComesFromTheFirstFolderWithAReadablePicture) {
    QTemporaryDir empty;
    QFile broken(first.filePath("icon.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    WritePng(second.filePath("icon.png"), qRgb(200, 40, 30));
    QTemporaryDir third;
    WritePng(third.filePath("icon.png"), qRgb(10, 20, 250));
    application.LoadIcon("icon.png", {empty.path().toStdString(), first.path().toStdString(),
                                      second.path().toStdString(), third.path().toStdString()});
    EXPECT_EQ(IconColour(), qRgb(200, 40, 30));
}

// A pipe, a device or a folder of the icon's name is passed over at once, never waited on,
// with one line on standard error that names it.
TEST_F(Icon, PassesOverWhatIsNoRegularFileSayingSo) {
    const Watchdog guard(std::chrono::seconds(30), "loading an icon that is a pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(first.filePath("icon.png")).constData(), 0644), 0);
    QTemporaryDir device, folder;
    ASSERT_TRUE(QFile::link("/dev/zero", device.filePath("icon.png")));
    ASSERT_TRUE(QDir().mkdir(folder.filePath("icon.png")));
    WritePng(second.filePath("icon.png"), qRgb(200, 40, 30));
    ::testing::internal::CaptureStderr();
    application.LoadIcon("icon.png", {first.path().toStdString(), device.path().toStdString(),
                                      folder.path().toStdString(), second.path().toStdString()});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(IconColour(), qRgb(200, 40, 30));
    const std::string program = QCoreApplication::applicationName().toStdString();
    EXPECT_EQ(said, program + ": the icon \"" + first.path().toStdString() +
                        "/icon.png\" is passed over: not a regular file.\n" + program +
                        ": the icon \"" + device.path().toStdString() +
                        "/icon.png\" is passed over: not a regular file.\n" + program +
                        ": the icon \"" + folder.path().toStdString() +
                        "/icon.png\" is passed over: Is a directory.\n");
}

// A window created before the icon is set shows it as well.
TEST_F(Icon, ReachesTheWindowsOfTheApplication) {
    QWidget window;
    WritePng(first.filePath("icon.png"), qRgb(30, 160, 60));
    application.LoadIcon("icon.png", {first.path().toStdString()});
    EXPECT_EQ(window.windowIcon().pixmap(QSize(32, 32)).toImage().pixel(16, 16), qRgb(30, 160, 60));
}

// Without the file anywhere the application keeps the icon it had.
TEST_F(Icon, MissingEverywhereLeavesTheIconAlone) {
    WritePng(first.filePath("icon.png"), qRgb(90, 90, 200));
    application.LoadIcon("icon.png", {first.path().toStdString()});
    application.LoadIcon("other.png", {first.path().toStdString(), second.path().toStdString()});
    EXPECT_EQ(IconColour(), qRgb(90, 90, 200));
}

// A folder whose name holds a byte that is not UTF-8 serves the icon.
TEST_F(Icon, ComesFromAFolderWhoseNameIsNotUtf8) {
    const ByteNamedFolder odd(first.path().toStdString(), "icons");
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(qRgb(220, 180, 20));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&png, "PNG"));
    odd.Write("icon.png", png.data().toStdString());
    application.LoadIcon("icon.png", {odd.Path()});
    EXPECT_EQ(IconColour(), qRgb(220, 180, 20));
}
