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
