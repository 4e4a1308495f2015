// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's INI text read as Qt's settings class reads it, held against that class
// itself: for files of every shape it may meet (its own, edited by hand, damaged), every key
// it finds has the same text here, and the text written back here reads the same to it.
#include "vcl/IniText.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

namespace {

struct Shape {
    const char* Name;
    std::string_view Bytes;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.Name;
}

const Shape Shapes[] = {
    {"Plain", "[General]\nPlayers=Computer1\nStrength=perfect\nLines=On\n"},
    {"Sections", "top=1\n[S]\na=2\n[T]\nb=3\n[S]\na=4\nc=5\n[sec\\sub]\nd=6\n[%41b]\ne=7\n"},
    {"GeneralInAnyCase", "[general]\nx=1\n[GENERAL]\ny=2\n[%General]\nz=3\n[ General ]\nw=4\n"},
    {"WindowsLineEnds", "[General]\r\na=1\r\nb = \"x\"\r\n\r\nc=2"},
    {"ByteOrderMark", "\xEF\xBB\xBF[General]\na=1\n"},
    {"Comments", ";c\n  ;indented\nk=v ; trailing\nq=\"a;b\" ;c\n#hash=1\n"},
    {"Spaces", "  a  =  spaced value  \t\nb=\\t\nc=\" \"\nd=x\\x20 \n\te=tab\n"},
    {"Escapes", "a=\\x263a!\nb=\\101\\0x\nc=\\u0041\nd=\\q\\?\\'\\\"\\\\\ne=\\x41g\nf=\\x\n"
                "g=\\a\\b\\f\\n\\r\\t\\v\nh=end\\"},
    {"Continuations", "a=one\\\ntwo\nb=three\\\r\nfour\nc=\"multi\nline\"\n"},
    {"Lists", "a=x, y\nb=\"x, y\"\nc=one,\nd=\"q\",r\ne=\"q\" tail\n"},
    {"OpenAtTheEnd", "[S]\na=x, \"open\nb=2\n"},
    {"BackslashAtTheEnd", "[S]\na=x, y\\"},
    {"Typed", "a=@@x\nb=@ByteArray(hi)\nc=@Invalid()\nd=@hello(x)\ne=@hello\nf=@String(abc)\n"
              "g=@Rect(1 2 3 4)\nh=@Size(1 2)\ni=@Point(1 2)\n"},
    {"EscapedKeys", "%41%U00DF%ZZ=1\nback\\slash=2\n%=3\n%U12=4\nGr%F6%DFe=5\n\xC3\xBC=6\n"},
    {"Damaged", "\n\n=noKey\nnoEquals\n[]\nx=1\n[open\ny=2\na=\"open\nb=2\n"},
    {"Letters", "[General]\nName=\xC3\x9cnder str\xC3\xB6m\nJapan=\xE6\x97\xA5\xE6\x9C\xAC\n"},
};

class IniText : public ::testing::TestWithParam<Shape> {
protected:
    // What Qt's settings class finds in a file of these bytes: each key's text, or nothing
    // where the value is no text.
    std::map<std::string, std::optional<std::string>> ReadByQt(std::string_view bytes) {
        // The class keeps what it read of a file by its name: each read a name of its own.
        const QString path = folder.filePath(QString::number(++files) + ".ini");
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        const QSettings settings(path, QSettings::IniFormat);
        std::map<std::string, std::optional<std::string>> found;
        for (const QString& key : settings.allKeys()) {
            // Keys it lists but cannot look up (an empty one, or one of a section "[]").
            if (key.isEmpty() || key.startsWith('/')) continue;
            const QVariant value = settings.value(key);
            found[key.toStdString()] =
                value.typeId() == QMetaType::QString      ? value.toString().toStdString()
                : value.typeId() == QMetaType::QByteArray ? value.toByteArray().toStdString()
                                                          : std::optional<std::string>();
        }
        return found;
    }

    QTemporaryDir folder;
    int files = 0;
};

} // namespace

// Every key Qt's settings class finds in the file reads the same here, text or no text.
TEST_P(IniText, ReadsAsQtsSettingsRead) {
    const TIniText text(GetParam().Bytes);
    const auto byQt = ReadByQt(GetParam().Bytes);
    ASSERT_FALSE(byQt.empty());
    for (const auto& [key, value] : byQt) EXPECT_EQ(text.Text(key), value) << key;
}

// Written back, with a choice changed and one added, the file reads to Qt's settings class as
// it did, but for those two choices.
TEST_P(IniText, WrittenBackReadsTheSameToQtsSettings) {
    TIniText text(GetParam().Bytes);
    auto expected = ReadByQt(GetParam().Bytes);
    const std::string changed = expected.begin()->first;
    text.SetText(changed, "changed");
    text.SetText("Added/Choice", "added");
    expected[changed] = "changed";
    expected["Added/Choice"] = "added";
    EXPECT_EQ(ReadByQt(text.Bytes()), expected) << text.Bytes();
}

INSTANTIATE_TEST_SUITE_P(Files, IniText, ::testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.Name); });

// A new key goes at the end of its section, a new section last; a key that is there keeps its
// place; the sections are written once each, [General] for the keys outside a section.
TEST(IniTextOrder, KeysKeepTheirPlaces) {
    TIniText text("b=1\n[S]\nx=2\n[T]\ny=3\n[S]\nz=4\n");
    text.SetText("a", "5");
    text.SetText("S/x", "6");
    text.SetText("U/w", "7");
    EXPECT_EQ(text.Bytes(), "[General]\nb=1\na=5\n\n[S]\nx=6\nz=4\n\n[T]\ny=3\n\n[U]\nw=7\n");
}

// Bytes that are not UTF-8 stay as they are, in values read and in values written.
TEST(IniTextBytes, ValuesKeepBytesThatAreNotUtf8) {
    TIniText text("[General]\nName=Caf\xe9\n");
    EXPECT_EQ(text.Text("Name"), "Caf\xe9");
    text.SetText("Other", "\xff\xfe");
    EXPECT_EQ(text.Bytes(), "[General]\nName=Caf\xe9\nOther=\xff\xfe\n");
    EXPECT_EQ(TIniText(text.Bytes()).Text("Other"), "\xff\xfe");
}
