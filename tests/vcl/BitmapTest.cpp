// SPDX-License-Identifier: GPL-3.0-or-later
// Loading pictures: the working directory, the search path, whole pictures only, and the
// file error.
#include "vcl/Bitmap.h"
#include "ByteNamedFolder.h"
#include "Watchdog.h"
#include "WorkingFolder.h"
#include "vcl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteBmp(const QString& path, QRgb colour) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "BMP"));
}

// The bytes of one of the game's pictures.
std::string PictureBytes(const QString& name) {
    QFile file(QDir(PicturesFolder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// The message of the file error that loading the file raises; empty when it loads.
std::string LoadError(const std::string& fileName) {
    try {
        TBitmap().LoadFromFile(fileName);
    } catch (const EFOpenError& error) {
        return error.what();
    }
    return {};
}

std::string CannotOpen(const std::string& fileName) {
    return "Cannot open file \"" + fileName + "\".";
}

// The game's pictures installed in a folder of their own, which is the search path for the
// time of a test.
class Installed {
public:
    Installed() {
        const QDir pictures(PicturesFolder());
        for (const QString& name : pictures.entryList({"*.bmp"}, QDir::Files))
            QFile::copy(pictures.filePath(name), folder.filePath(name));
        TBitmap::SearchPath = {Path()};
    }
    ~Installed() { TBitmap::SearchPath.clear(); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    std::string Path() const { return folder.path().toStdString(); }

private:
    QTemporaryDir folder;
};

// A Windows bitmap file: the file header, the 40-byte information header, a colour table of
// greys and the pixel data.
std::string BmpFile(int width, int height, int bits, int compression, int colours,
                    const std::string& pixels) {
    std::string file;
    const auto put = [&file](std::uint32_t value, int size) {
        for (int k = 0; k < size; ++k) file += static_cast<char>(value >> 8 * k & 0xFF);
    };
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    file += "BM";
    put(offset + pixels.size(), 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(width, 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(bits, 2);
    put(compression, 4);
    put(pixels.size(), 4);
    put(2835, 4);
    put(2835, 4);
    put(colours, 4);
    put(0, 4);
    for (int k = 0; k < colours; ++k) put(0x010101u * k, 4);
    return file + pixels;
}

// Uncompressed rows of one byte value, each padded to a multiple of 4 bytes.
std::string Rows(int width, int rows, int bits) {
    return std::string(static_cast<std::size_t>((width * bits + 31) / 32 * 4 * rows), '\x40');
}

// Every kind of picture the layer reads, each of 4 x 2 pixels of grey 0x40, with rows that
// need no padding. The compressed rows: three pixels as they are (padded to a
// whole word) and a run of one, then a row of one run and the end of the picture.
const struct {
    const char* kind;
    std::string file;
    // The bytes a cut takes off its end to leave pixels without data: the last pixel's last
    // byte, or the compressed last row with the end mark.
    std::size_t cut;
} Kinds[] = {
    {"24-bit", BmpFile(4, 2, 24, 0, 0, Rows(4, 2, 24)), 1},
    {"24-bit, rows top-down", BmpFile(4, -2, 24, 0, 0, Rows(4, 2, 24)), 1},
    {"8-bit with a palette", BmpFile(4, 2, 8, 0, 256, Rows(4, 2, 8)), 1},
    {"32-bit", BmpFile(4, 2, 32, 0, 0, Rows(4, 2, 32)), 1},
    {"8-bit run-length compressed",
     BmpFile(4, 2, 8, 1, 256,
             std::string("\x00\x03\x40\x40\x40\x00\x01\x40\x00\x00\x04\x40\x00\x01", 14)),
     4},
};

} // namespace

// Each kind of picture loads whole, at its size and in its colours.
TEST(Bitmap, ReadsEveryKindOfPictureTheLayerReads) {
    WorkingFolder folder(false);
    for (const auto& k : Kinds) {
        SCOPED_TRACE(k.kind);
        folder.Write("kind.bmp", k.file);
        TBitmap bitmap;
        ASSERT_NO_THROW(bitmap.LoadFromFile("kind.bmp"));
        EXPECT_EQ(bitmap.Width(), 4);
        EXPECT_EQ(bitmap.Height(), 2);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                EXPECT_EQ(bitmap.Image().pixel(x, y), qRgb(0x40, 0x40, 0x40)) << x << ", " << y;
    }
}

// A picture whose data ends before its pixels do is a file that cannot be read, whichever
// byte is missing; so is one cut inside its colour table.
TEST(Bitmap, TruncatedPictureRaisesTheFileError) {
    WorkingFolder folder(false);
    for (const auto& k : Kinds) {
        SCOPED_TRACE(k.kind);
        folder.Write("cut.bmp", k.file.substr(0, k.file.size() - k.cut));
        EXPECT_EQ(LoadError("cut.bmp"), CannotOpen("cut.bmp"));
    }
    folder.Write("cut.bmp", BmpFile(4, 2, 8, 0, 256, Rows(4, 2, 8)).substr(0, 54 + 512));
    EXPECT_EQ(LoadError("cut.bmp"), CannotOpen("cut.bmp"));
}

// Only a name under which nothing at all exists in the working directory is taken from the
// installed pictures. A broken or cut picture, an empty file, a folder or a dangling link of
// that name raises the file error naming it, though a good picture is installed.
TEST(Bitmap, OnlyAnAbsentPictureComesFromTheSearchPath) {
    Installed installed;
    TBitmap wanted;
    wanted.LoadFromFile(installed.Path() + "/semmi.bmp");
    {
        WorkingFolder folder(false);
        TBitmap found;
        found.LoadFromFile("semmi.bmp");
        EXPECT_EQ(found.Image(), wanted.Image());
    }
    const struct {
        const char* what;
        const char* name;
        std::string content; // written as a file unless one of the kinds below
    } cases[] = {
        {"the first 100 bytes of the empty cell", "semmi.bmp",
         PictureBytes("semmi.bmp").substr(0, 100)},
        {"half the title picture", "glimmora.bmp",
         PictureBytes("glimmora.bmp").substr(0, PictureBytes("glimmora.bmp").size() / 2)},
        {"no picture at all", "semmi.bmp", "BM not really a bitmap"},
        {"an empty file", "semmi.bmp", ""},
        {"a folder", "semmi.bmp", "<folder>"},
        {"a dangling link", "semmi.bmp", "<link>"},
        {"a pipe no one writes", "semmi.bmp", "<pipe>"},
        {"a link to a device", "semmi.bmp", "<device>"},
    };
    const Watchdog guard(std::chrono::seconds(30), "loading pictures that are pipes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder(false);
        const QString path = folder.Path(c.name);
        if (c.content == "<folder>")
            ASSERT_TRUE(QDir().mkdir(path));
        else if (c.content == "<link>")
            ASSERT_TRUE(QFile::link(folder.Path("gone.bmp"), path));
        else if (c.content == "<pipe>")
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else if (c.content == "<device>")
            ASSERT_TRUE(QFile::link("/dev/zero", path));
        else
            folder.Write(c.name, c.content);
        EXPECT_EQ(LoadError(c.name), CannotOpen(c.name));
    }
}

// On the search path too, the first folder with anything of the name holds the picture: a
// pipe there is refused at once, not waited on, and not passed over for a later folder.
TEST(Bitmap, PipeOnTheSearchPathRaisesTheFileError) {
    const Watchdog guard(std::chrono::seconds(30), "loading a picture that is a pipe");
    Installed installed;
    QTemporaryDir first;
    ASSERT_EQ(::mkfifo(QFile::encodeName(first.filePath("semmi.bmp")).constData(), 0644), 0);
    TBitmap::SearchPath.insert(TBitmap::SearchPath.begin(), first.path().toStdString());
    WorkingFolder folder(false);
    EXPECT_EQ(LoadError("semmi.bmp"), CannotOpen("semmi.bmp"));
}

// A picture the player may not read is a file error too, not a reason to take the
// installed one. Root reads any file, so the load runs in a child process that has become
// an ordinary user (nobody) when the tests run as root.
TEST(Bitmap, UnreadablePictureRaisesTheFileError) {
    Installed installed;
    WorkingFolder folder(false);
    folder.Write("semmi.bmp", PictureBytes("semmi.bmp"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder.Path("semmi.bmp")).constData(), 0), 0);
    for (const std::string& path : {folder.Path().toStdString(), installed.Path()})
        ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
    constexpr uid_t Nobody = 65534;
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
                std::_Exit(2);
            std::_Exit(LoadError("semmi.bmp") == CannotOpen("semmi.bmp") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A folder whose name holds a byte that is not UTF-8 serves pictures, both as the working
// directory and on the search path.
TEST(Bitmap, FolderWhoseNameIsNotUtf8ServesPictures) {
    WorkingFolder folder(false);
    const ByteNamedFolder odd(folder.Path().toStdString(), "pictures");
    odd.Write("semmi.bmp", PictureBytes("semmi.bmp"));
    TBitmap wanted, found, here;
    wanted.LoadFromFile(QDir(PicturesFolder()).filePath("semmi.bmp").toStdString());

    TBitmap::SearchPath = {odd.Path()};
    EXPECT_NO_THROW(found.LoadFromFile("semmi.bmp"));
    TBitmap::SearchPath.clear();
    ASSERT_EQ(::chdir(odd.Path().c_str()), 0);
    EXPECT_NO_THROW(here.LoadFromFile("semmi.bmp"));
    ASSERT_TRUE(QDir::setCurrent(folder.Path()));
    EXPECT_EQ(found.Image(), wanted.Image());
    EXPECT_EQ(here.Image(), wanted.Image());
}

// A file that cannot be read raises the file error, and its message names the file.
TEST(Bitmap, MissingFileRaisesTheFileErrorNamingIt) {
    WorkingFolder folder(false);
    EXPECT_EQ(LoadError("nothere.bmp"), CannotOpen("nothere.bmp"));
}

// The working directory comes first; the search path serves bare names it lacks.
TEST(Bitmap, WorkingDirectoryBeforeSearchPath) {
    WorkingFolder folder(false);
    QTemporaryDir elsewhere;
    WriteBmp(elsewhere.filePath("a.bmp"), qRgb(1, 2, 3));
    WriteBmp(elsewhere.filePath("b.bmp"), qRgb(4, 5, 6));
    WriteBmp(folder.Path("a.bmp"), qRgb(7, 8, 9));
    TBitmap::SearchPath = {elsewhere.path().toStdString()};
    TBitmap a, b;
    a.LoadFromFile("a.bmp");
    b.LoadFromFile("b.bmp");
    TBitmap::SearchPath.clear();
    EXPECT_EQ(a.Image().pixel(0, 0), qRgb(7, 8, 9));
    EXPECT_EQ(b.Image().pixel(0, 0), qRgb(4, 5, 6));
    EXPECT_EQ(a.Width(), 3);
    EXPECT_EQ(a.Height(), 2);
}

// Setting the size keeps the picture's top-left part.
TEST(Bitmap, SettingTheSizeKeepsTheContent) {
    WorkingFolder folder(false);
    WriteBmp(folder.Path("a.bmp"), qRgb(7, 8, 9));
    TBitmap bitmap;
    bitmap.LoadFromFile("a.bmp");
    bitmap.SetHeight(160);
    bitmap.SetWidth(160);
    EXPECT_EQ(bitmap.Width(), 160);
    EXPECT_EQ(bitmap.Height(), 160);
    EXPECT_EQ(bitmap.Image().pixel(2, 1), qRgb(7, 8, 9));
}
