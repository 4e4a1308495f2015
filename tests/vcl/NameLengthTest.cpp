// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box's limit counts characters as a reader sees them and never splits one, however
// the text comes in: typed, pasted or set.
#include "vcl/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QString Acute = QString(QChar(0x0301));

QString Repeated(const QString& text, int times) {
    QString repeated;
    for (int k = 0; k < times; ++k) repeated += text;
    return repeated;
}

// A family of four: four emoji joined into one character of 11 UTF-16 code units.
const QString Family = QString::fromUtf8("👨‍👩‍👧‍👦");
// A letter with 80 combining marks: one character, too long for any box of 8.
const QString Overloaded = "a" + Repeated(Acute, 80);

class NameLength : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box()->setFocus();
    }

    QLineEdit* box() const { return static_cast<QLineEdit*>(edit.Widget()); }
    // The box's text as the game reads it; compared as UTF-8, so that a failure shows bytes.
    std::string Shown() const { return edit.Text(); }

    // Types the keys: letters one key each, as a keyboard sends them; any other text as
    // one key, as a keyboard or an input method sends an emoji or a mark.
    void Type(const QString& keys) {
        bool letters = true;
        for (QChar c : keys) letters = letters && c.unicode() < 0x80;
        if (letters)
            QTest::keyClicks(box(), keys);
        else
            QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, keys, Qt::NoModifier);
    }

    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    }

    QWidget window;
    TEdit edit{"Name", &window, "", 8, clInfoBk};
};

} // namespace

// A key that would make a ninth character is refused; a mark or a half of a flag that joins
// the last character is not a new one. The code units are capped as well.
TEST_F(NameLength, TypedKeysStopAtTheEighthCharacterAsReadersSeeThem) {
    const QString flagH = QString::fromUtf8("🇭"), flagU = QString::fromUtf8("🇺"),
                  flagD = QString::fromUtf8("🇩"), flagE = QString::fromUtf8("🇪");
    const struct {
        const char* what;
        std::vector<QString> keys;
        QString shown;
    } cases[] = {
        {"seven letters and an emoji", {"ABCDEFG", "😀"}, "ABCDEFG😀"},
        {"a letter after them", {"ABCDEFG", "😀", "X"}, "ABCDEFG😀"},
        {"an emoji after eight letters", {"ABCDEFGH", "😀"}, "ABCDEFGH"},
        {"a mark on the eighth letter", {"ABCDEFGH", Acute, "X"}, "ABCDEFGH" + Acute},
        {"two flags after six letters",
         {"ABCDEF", flagH, flagU, flagD, flagE, "X"},
         "ABCDEF" + flagH + flagU + flagD + flagE},
        {"a flag begun as a ninth character",
         {"ABCDEFG", flagH, flagU, flagD},
         "ABCDEFG" + flagH + flagU},
        {"marks up to 64 code units",
         {"ABCDEFGa", Repeated(Acute, 60)},
         "ABCDEFGa" + Repeated(Acute, 56)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit.SetText("");
        for (const QString& keys : c.keys) {
            // A run of marks is typed one mark at a time.
            if (keys.startsWith(Acute))
                for (QChar mark : keys) Type(mark);
            else
                Type(keys);
        }
        EXPECT_EQ(Shown(), c.shown.toStdString());
    }
}

// A pasted text is cut, as the platform cuts it, but only at the edge of a character: of
// what it inserts at the cursor, the whole characters that fit are kept.
TEST_F(NameLength, PastedTextIsCutAtTheEdgeOfACharacter) {
    const QString accented = "e" + Acute;
    const struct {
        const char* what;
        QString before;
        int selectFrom, selectLength; // the cursor alone for a length of 0; -1: at the end
        QString pasted, shown;
    } cases[] = {
        {"seven letters, an emoji and more", "", -1, 0, "ABCDEFG😀X", "ABCDEFG😀"},
        {"an emoji as ninth character", "", -1, 0, "ABCDEFGH😀", "ABCDEFGH"},
        {"flags", "", -1, 0, "ABCDEFG🇭🇺🇩🇪", "ABCDEFG🇭🇺"},
        {"letters with combining accents", "", -1, 0, Repeated(accented, 9), Repeated(accented, 8)},
        {"a character with too many marks", "", -1, 0, "ABCDEFG" + Overloaded, "ABCDEFG"},
        {"a character with many marks", "", -1, 0, "a" + Repeated(Acute, 40) + "BCDEFGHIJ",
         "a" + Repeated(Acute, 40) + "BCDEFGH"},
        {"families, capped by the code units", "", -1, 0, Repeated(Family, 9), Repeated(Family, 5)},
        {"into the middle", "ABCD", 2, 0, "XYZ1234", "ABXYZ1CD"},
        {"over a selection", "ABCDEFGH", 2, 2, "😀😀😀", "AB😀😀EFGH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit.SetText(c.before.toStdString());
        if (c.selectFrom >= 0) box()->setSelection(c.selectFrom, c.selectLength);
        Paste(c.pasted);
        EXPECT_EQ(Shown(), c.shown.toStdString());
    }
}

// A text set by the program is cut the same way; the limit still reads 8.
TEST_F(NameLength, SetTextIsCutAtTheEdgeOfACharacter) {
    const std::pair<QString, QString> cases[] = {
        {"Bartholomew", "Bartholo"},
        {"ABCDEFG😀X", "ABCDEFG😀"},
        {"ABCDEFG🇭🇺🇩🇪", "ABCDEFG🇭🇺"},
        {Overloaded + "BC", ""},
        {"Ann", "Ann"},
    };
    for (const auto& [set, shown] : cases) {
        SCOPED_TRACE(set.toStdString());
        edit.SetText(set.toStdString());
        EXPECT_EQ(Shown(), shown.toStdString());
    }
    EXPECT_EQ(edit.MaxLength(), 8);
}
