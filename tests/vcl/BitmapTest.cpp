// Loading pictures: the working directory, the search path, and the file error.
#include "vcl/Bitmap.h"
#include "WorkingFolder.h"
#include "vcl/Exceptions.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

void WriteBmp(const QString& path, QRgb colour) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "BMP"));
}

} // namespace

// A file that cannot be read raises the file error, and its message names the file.
TEST(Bitmap, MissingFileRaisesTheFileErrorNamingIt) {
    WorkingFolder folder(false);
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile("nothere.bmp");
        FAIL() << "no error raised";
    } catch (const EFOpenError& error) {
        EXPECT_NE(std::string(error.what()).find("nothere.bmp"), std::string::npos);
    }
}

// A file that is not a bitmap is as unreadable as a missing one.
TEST(Bitmap, BrokenFileRaisesTheFileError) {
    WorkingFolder folder(false);
    folder.Write("broken.bmp", "BM not really a bitmap");
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromFile("broken.bmp"), EFOpenError);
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
