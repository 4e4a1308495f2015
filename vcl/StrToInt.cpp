// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/StrToInt.h"

#include "files/Utf8.h"
#include "vcl/Exceptions.h"
#include "vcl/Translate.h"

#include <QChar>
#include <charconv>
#include <cstdio>
#include <string>

namespace {

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// Characters that would show as nothing between the quotes, or only as a change to the
// quote before them: controls, format characters (a byte-order mark), separators other
// than the plain space (a no-break space) and combining marks.
bool ShowsAsNothing(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

// The text as the message shows it, in quotes.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    while (!text.empty()) {
        const std::optional<TUtf8Character> c = FirstUtf8Character(text);
        const std::size_t length = c ? c->Length : 1;
        if (!c || (length == 1 && ShowsAsNothing(c->CodePoint)))
            quoted += "\\x" + Hex(static_cast<unsigned char>(text.front()), 2);
        else if (ShowsAsNothing(c->CodePoint))
            quoted += "\\u{" + Hex(c->CodePoint, 1) + "}";
        else
            quoted += text.substr(0, length);
        text.remove_prefix(length);
    }
    return quoted + "'";
}

} // namespace

int StrToInt(std::string_view text) {
    std::string_view digits = text;
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (ec != std::errc() || ptr != end || (plus && digits.front() == '-'))
        throw EConvertError(
            Substituted(Translate("StrToInt", "%1 is not a valid integer value"), {Quoted(text)}));
    return value;
}
