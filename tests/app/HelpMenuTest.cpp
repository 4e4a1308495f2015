// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu in the real window: How to play with the rules and the picture of the cube,
// and About with the version, the licence and where the saved games go.
#include "WindowFixture.h"
#include "app/CubePicture.h"
#include "cube/Cells.h"
#include "vcl/QtColor.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

namespace {

class HelpMenu : public WindowFixture {
protected:
    static TMenuItem* Item(const char* name) { return MainWindow->Menu()->Find(name); }

    static TColor PictureAt(const QImage& picture, TPoint p) {
        return FromQColor(picture.pixelColor(p.X, p.Y));
    }

    static TPoint Between(TPoint a, TPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }
};

} // namespace

// F1 opens How to play over the window, with the rules and the picture; OK closes it and
// the game goes on.
TEST_F(HelpMenu, HowToPlayShowsTheRulesAndThePicture) {
    ASSERT_TRUE(ActivateWindow());
    EXPECT_EQ(Item("HelpHowToPlay")->ShortCuts(), std::vector<std::string>{"F1"});
    QTest::keyClick(MainWindow->Window(), Qt::Key_F1);
    ASSERT_NE(MainWindow->HowToPlayDialog, nullptr);
    const TDialog& dialog = *MainWindow->HowToPlayDialog;
    ASSERT_TRUE(dialog.Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.Widget());
    EXPECT_EQ(dialog.Widget()->parentWidget(), MainWindow->Window());
    EXPECT_EQ(dialog.Caption(), "How to play");
    for (const char* rule :
         {"four layers", "take turns", "four pieces in a straight line", "through all four layers",
          "draw", "New game begins again", "Quit asks whether to save",
          "names and the computer help", "Save as…", "Open…"}) {
        EXPECT_NE(dialog.Text().find(rule), std::string::npos) << rule;
    }

    const QImage& picture = dialog.Picture();
    ASSERT_EQ(picture.size(), QSize(CubePictureWidth, CubePictureHeight));
    EXPECT_EQ(FromQColor(picture.pixelColor(0, 0)), clWhite);
    // The line through the body diagonal, its cells marked and joined, on the four layers.
    TPoint previous{};
    for (int layer = 0; layer < LayerCount; ++layer) {
        SCOPED_TRACE(layer);
        const TPoint centre = CubePictureCentre(layer, PositionAt(layer, layer));
        EXPECT_EQ(PictureAt(picture, centre), CubePictureLine);
        if (layer > 0) {
            EXPECT_EQ(PictureAt(picture, Between(previous, centre)), CubePictureLine);
        }
        previous = centre;
        const int aside = PositionAt(layer, (layer + 2) % SideLength);
        EXPECT_EQ(PictureAt(picture, CubePictureCentre(layer, aside)), CubePictureLayer);
    }

    QTest::mouseClick(dialog.Widget()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_FALSE(dialog.Visible());
    Click(MainWindow->Start);
    PressCentre(5);
    EXPECT_EQ(TheGame().Turn(), 1);
    // Opened again, it is the same dialog.
    Item("HelpHowToPlay")->Click();
    EXPECT_EQ(MainWindow->HowToPlayDialog.get(), &dialog);
    EXPECT_TRUE(dialog.Visible());
    QTest::keyClick(dialog.Widget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.Visible());
}

// While a dialog is open the window takes no presses.
TEST_F(HelpMenu, WindowTakesNoPressesWhileADialogIsOpen) {
    Click(MainWindow->Start);
    Item("HelpHowToPlay")->Click();
    const QPoint cell = MainWindow->Layer1->Widget()->mapTo(MainWindow->Window(), QPoint(20, 20));
    QTest::mouseClick(MainWindow->Window()->windowHandle(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(TheGame().Turn(), 0);
    MainWindow->HowToPlayDialog->Close();
    QTest::mouseClick(MainWindow->Window()->windowHandle(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(TheGame().Turn(), 1);
}

// About names the version, the licence and the folder the saved games go to.
TEST_F(HelpMenu, AboutNamesTheVersionTheLicenceAndTheSavedGamesFolder) {
    Item("HelpAbout")->Click();
    ASSERT_NE(MainWindow->AboutDialog, nullptr);
    const TDialog& dialog = *MainWindow->AboutDialog;
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Caption(), "About Glimmora");
    EXPECT_EQ(dialog.Text().rfind("Glimmora " GLIMMORA_VERSION "\n", 0), 0u);
    EXPECT_TRUE(dialog.Picture().isNull());
    for (const std::string& part :
         {std::string("GPL-3.0-or-later"), std::string("options.txt and abc.txt"),
          std::filesystem::current_path().string()}) {
        EXPECT_NE(dialog.Text().find(part), std::string::npos) << part;
    }
}
