// SPDX-License-Identifier: GPL-3.0-or-later
// The limit of an edit box: at most so many characters as a reader sees them (grapheme
// clusters), and, since one character can carry any number of combining marks, at most
// eight UTF-16 code units for each of them. What a change inserts beyond the limit is cut,
// at the edge of a character: typed, pasted, dropped or set, a character is kept whole or
// not at all.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

class TCharacterLimit : public QValidator {
public:
    // Watches the box's text, so that a change can be told from the text it changed.
    TCharacterLimit(int characters, QLineEdit* edit);

    // Keeps of what a change inserted before the cursor the longest run of whole
    // characters with which the text stays within the limit.
    State validate(QString& input, int& cursor) const override;

private:
    bool Admits(const QString& text) const;

    const int characters;
    const int codeUnits;
    // The box's text before the change being validated.
    QString accepted;
};
