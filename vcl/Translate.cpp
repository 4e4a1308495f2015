// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Translate.h"

#include "vcl/internal/QtBridge.h"

#include <QCoreApplication>

std::string Translate(const char* context, const char* source) {
    return FromQString(QCoreApplication::translate(context, source));
}

std::string Translate(const char* context, const char* source, const char* disambiguation,
                      int count) {
    return FromQString(QCoreApplication::translate(context, source, disambiguation, count));
}

std::string Substituted(const std::string& text, std::initializer_list<std::string> arguments) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t number =
            at + 1 < text.size() && text[at] == '%' ? std::size_t(text[at + 1] - '1') : 9;
        if (number < arguments.size()) {
            result += arguments.begin()[number];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

std::string TranslateNumber(const char* context, const char* singular, const char* plural,
                            int number) {
    const QString count = QString::number(number);
    // The translators' tools take the singular for the source text and the plural for its
    // disambiguation, as they read a call of translate.
    const QString translated = QCoreApplication::translate(context, singular, plural, number);
    // Untranslated, translate gives the singular with the number put in.
    if (translated != QString::fromUtf8(singular).replace("%n", count))
        return FromQString(translated);
    return FromQString(QString::fromUtf8(number == 1 ? singular : plural).replace("%n", count));
}
