// SPDX-License-Identifier: GPL-3.0-or-later
// Every face the window names writes the Cyrillic letters of its translations: where the
// installed stand-in lacks them (Comic Neue stops before U+0400), the face it falls back to
// has them.
#include "vcl/Font.h"
#include "vcl/internal/QtBridge.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

TEST(CyrillicFallback, EveryFaceWritesCyrillicLetters) {
    for (const char* face : {"Arial", "Comic Sans MS", "Copperplate Gothic Light", "Courier"}) {
        SCOPED_TRACE(face);
        const QFont font = ToQFont(TFont{face, clBlack, -25, false});
        bool covered = false;
        for (const QString& family : font.families())
            covered =
                covered || QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
        EXPECT_TRUE(covered);
    }
}
