// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/CharacterLimit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

constexpr int CodeUnitsPerCharacter = 8;

int CharacterCount(const QString& text) {
    QTextBoundaryFinder edges(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (edges.toNextBoundary() != -1) ++count;
    return count;
}

} // namespace

TCharacterLimit::TCharacterLimit(int characters, QLineEdit* edit)
    : QValidator(edit), characters(characters), codeUnits(characters * CodeUnitsPerCharacter),
      accepted(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted = text; });
}

bool TCharacterLimit::Admits(const QString& text) const {
    return text.size() <= codeUnits && CharacterCount(text) <= characters;
}

QValidator::State TCharacterLimit::validate(QString& input, int& cursor) const {
    if (Admits(input)) return Acceptable;
    // The change inserted what lies between the part the text shares with the text before
    // and the cursor; what follows the cursor is the end of the text before. A change that
    // does not look so (a text set anew) counts as inserted whole.
    int end = std::clamp(cursor, 0, static_cast<int>(input.size()));
    if (!accepted.endsWith(QStringView(input).mid(end))) end = static_cast<int>(input.size());
    const QString rest = input.mid(end);
    const int shared = std::min(end, static_cast<int>(accepted.size() - rest.size()));
    int start = 0;
    while (start < shared && accepted[start] == input[start]) ++start;

    QTextBoundaryFinder edges(QTextBoundaryFinder::Grapheme, input);
    edges.setPosition(start);
    int kept = start;
    for (int edge = edges.toNextBoundary();
         edge != -1 && edge <= end && Admits(input.left(edge) + rest);
         edge = edges.toNextBoundary())
        kept = edge;
    input = input.left(kept) + rest;
    cursor = kept;
    return Acceptable;
}
