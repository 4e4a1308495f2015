// SPDX-License-Identifier: GPL-3.0-or-later
// A text about a number: the English singular and plural without a translation, and the
// translation's own form for the number with one.
#include "vcl/Translate.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A language with a form of its own for 2; its source text is the singular, as the
// translators' tools read it.
class DualTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int n) const override {
        if (QByteArray(context) != "Test" || QByteArray(source) != "%n win") return {};
        return n == 2 ? "%n wins, the two" : "%n wins, other";
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Untranslated, 1 takes the singular and every other number the plural; a translation gives
// its own form for each number.
TEST(TranslateNumber, EnglishWithoutATranslationAndTheLanguagesFormWithOne) {
    EXPECT_EQ(TranslateNumber("Test", "%n win", "%n wins", 1), "1 win");
    EXPECT_EQ(TranslateNumber("Test", "%n win", "%n wins", 0), "0 wins");
    EXPECT_EQ(TranslateNumber("Test", "%n win", "%n wins", 12), "12 wins");
    DualTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(TranslateNumber("Test", "%n win", "%n wins", 2), "2 wins, the two");
    EXPECT_EQ(TranslateNumber("Test", "%n win", "%n wins", 1), "1 wins, other");
    QCoreApplication::removeTranslator(&translator);
}
