// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/IniText.h"

#include "vcl/QtBridge.h"

#include <QString>
#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned HexValue(char c) {
    return unsigned(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
}

bool SameLetters(std::string_view text, std::string_view lowercase) {
    return std::equal(text.begin(), text.end(), lowercase.begin(), lowercase.end(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a | 0x20 : a) == b; });
}

// The UTF-8 bytes of one UTF-16 code unit, as Qt converts it.
std::string Utf8(char32_t unit) {
    return FromQString(QString(QChar(static_cast<char16_t>(unit & 0xFFFF))));
}

// Hexadecimal digits, as Qt writes them.
std::string Hex(unsigned value, int digits, const char* set) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int at = digits - 1; at >= 0; --at, value >>= 4) text[std::size_t(at)] = set[value & 15];
    return text;
}

// One line of the file as Qt's reader finds it: from its first character that is no white
// space up to its end, where a quoted text or a backslash carries it over a line break and a
// ";" outside quotes ends it; comment lines (";" first) are passed over on the way. `Equals`
// is the first "=" outside quotes, if any.
struct TLine {
    std::size_t Start = 0, End = 0, Equals = None;
};

bool NextLine(std::string_view bytes, std::size_t& at, TLine& line) {
    std::size_t start = at;
    while (start < bytes.size() && IsSpace(bytes[start])) ++start;
    line.Equals = None;
    bool quoted = false;
    std::size_t i = start;
    while (i < bytes.size()) {
        const char c = bytes[i++];
        if (c == '=') {
            if (!quoted && line.Equals == None) line.Equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            // The break that ends a comment line passed over begins no line.
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < bytes.size()) {
                const char escaped = bytes[i++];
                if (i < bytes.size() && ((escaped == '\n' && bytes[i] == '\r') ||
                                         (escaped == '\r' && bytes[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    at = i;
    line.Start = start;
    line.End = i;
    return i > start;
}

// A key or section name with its escapes undone: "\" is "/", "%XX" and "%UXXXX" a UTF-16
// code unit; other bytes are UTF-8.
std::string UnescapedKey(std::string_view escaped) {
    QString key;
    std::string plain;
    for (std::size_t i = 0; i < escaped.size();) {
        const char c = escaped[i];
        const std::size_t first = i + 1 < escaped.size() && escaped[i + 1] == 'U' ? i + 2 : i + 1;
        const std::size_t digits = first == i + 2 ? 4 : 2;
        const bool coded =
            c == '%' && first + digits <= escaped.size() &&
            std::all_of(escaped.begin() + std::ptrdiff_t(first),
                        escaped.begin() + std::ptrdiff_t(first + digits), IsHexDigit);
        if (c != '\\' && !coded) {
            plain += c;
            ++i;
            continue;
        }
        key += QString::fromStdString(plain);
        plain.clear();
        if (c == '\\') {
            key += QChar('/');
            ++i;
            continue;
        }
        char16_t unit = 0;
        for (std::size_t d = first; d < first + digits; ++d)
            unit = static_cast<char16_t>(unit * 16 + HexValue(escaped[d]));
        key += QChar(unit);
        i = first + digits;
    }
    return FromQString(key + QString::fromStdString(plain));
}

// A key or section name as Qt writes it: letters, digits, "_", "-" and "." as they are, "/"
// as "\", every other UTF-16 code unit as %XX or %UXXXX.
std::string EscapedKey(const std::string& key) {
    std::string escaped;
    for (const QChar c : ToQString(key)) {
        const char16_t unit = c.unicode();
        if (unit == '/')
            escaped += '\\';
        else if ((unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') ||
                 (unit >= '0' && unit <= '9') || unit == '_' || unit == '-' || unit == '.')
            escaped += static_cast<char>(unit);
        else if (unit <= 0xFF)
            escaped += "%" + Hex(unit, 2, "0123456789ABCDEF");
        else
            escaped += "%U" + Hex(unit, 4, "0123456789ABCDEF");
    }
    return escaped;
}

// The digits of a numeric escape from `at` on, in base 8 or 16, after the value of those
// before.
char32_t EscapedNumber(std::string_view raw, std::size_t& at, unsigned base, unsigned value) {
    const auto digit = [base](char c) { return base == 16 ? IsHexDigit(c) : c >= '0' && c <= '7'; };
    for (; at < raw.size() && digit(raw[at]); ++at) value = value * base + HexValue(raw[at]);
    return value;
}

// Reads the escaped value as Qt does: white space around it goes unless quoted or escaped,
// quotes are dropped, backslash escapes (\n, \x41, \101 …) become their characters and a
// backslash before a line break joins the lines. Nothing for a list (a comma outside quotes).
std::optional<std::string> UnescapedValue(std::string_view raw) {
    // Each letter of an escape and the character it stands for.
    constexpr std::string_view Escapes = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
    std::string text;
    bool quoted = false, wasQuoted = false;
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    };
    skipSpaces();
    // White space at the end goes down to here: what an escape made stays.
    std::size_t kept = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == raw.size()) return text;
            const char code = raw[i++];
            const std::size_t simple = Escapes.find(code);
            if (simple != None && simple % 2 == 0) {
                text += Escapes[simple + 1];
            } else if ((code == 'x' && i < raw.size() && IsHexDigit(raw[i])) ||
                       (code >= '0' && code <= '7')) {
                const bool hex = code == 'x';
                text += Utf8(EscapedNumber(raw, i, hex ? 16u : 8u, hex ? 0u : HexValue(code)));
                if (i == raw.size()) return text;
            } else if (code == 'x' && i == raw.size()) {
                return text;
            } else if ((code == '\n' || code == '\r') && i < raw.size() &&
                       (raw[i] == '\n' || raw[i] == '\r') && raw[i] != code) {
                ++i;
            }
            kept = text.size();
        } else if (c == '"') {
            ++i;
            wasQuoted = true;
            quoted = !quoted;
            if (!quoted) {
                skipSpaces();
                kept = text.size();
            }
        } else if (c == ',' && !quoted) {
            return std::nullopt;
        } else {
            const std::size_t end =
                std::min(raw.find_first_of("\\\"", i + 1), quoted ? None : raw.find(',', i + 1));
            text += raw.substr(i, end - i);
            i = std::min(end, raw.size());
        }
    }
    if (!wasQuoted)
        while (text.size() > kept && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

// A value as Qt writes it: control characters and \ and " escaped, a digit after a numeric
// escape escaped too, and quotes around it when it holds ; , or = or begins or ends with a
// space.
std::string Escaped(std::string_view value) {
    // Each control character with a letter of its own, and the letter.
    constexpr std::string_view Named = "\aa\bb\ff\nn\rr\tt\vv";
    std::string escaped;
    bool quotes = false, digitNext = false;
    for (const char c : value) {
        if (c == ';' || c == ',' || c == '=') quotes = true;
        if (digitNext && IsHexDigit(c)) {
            escaped += "\\x" + Hex(static_cast<unsigned char>(c), 2, "0123456789abcdef");
            continue;
        }
        digitNext = false;
        const std::size_t named = Named.find(c);
        if (c == '\0') {
            escaped += "\\0";
            digitNext = true;
        } else if (named != None && named % 2 == 0) {
            escaped += '\\';
            escaped += Named[named + 1];
        } else if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (static_cast<unsigned char>(c) <= 0x1F) {
            escaped +=
                "\\x" + Hex(static_cast<unsigned char>(c), c < 0x10 ? 1 : 2, "0123456789abcdef");
            digitNext = true;
        } else {
            escaped += c;
        }
    }
    if (quotes || (!escaped.empty() && (escaped.front() == ' ' || escaped.back() == ' ')))
        escaped = '"' + escaped + '"';
    return escaped;
}

// A text as Qt's settings class writes it: a leading "@" doubled, a text holding a NUL wrapped
// in "@String(…)".
std::string EscapedText(std::string_view text) {
    if (text.find('\0') != None) return Escaped("@String(" + std::string(text) + ")");
    return Escaped((text.starts_with('@') ? "@" : "") + std::string(text));
}

// A list's value as it was read, closed so that nothing written after it joins it: a quote
// left open is closed, and a backslash at its very end (before the file's end) goes.
std::string Closed(std::string value) {
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"') quoted = !quoted;
        if (value[i] == '\\' && ++i == value.size()) value.pop_back();
    }
    return quoted ? value + '"' : value;
}

// The text of a value as Qt's settings class takes it: "@@…" is a text beginning with "@",
// "@ByteArray(…)" and "@String(…)" texts too; other "@Type(…)" values are of other types.
std::optional<std::string> TextOf(std::optional<std::string> value) {
    if (!value || !value->starts_with('@')) return value;
    if (value->ends_with(')')) {
        for (const std::string_view wrapper : {"@ByteArray(", "@String("})
            if (value->starts_with(wrapper))
                return value->substr(wrapper.size(), value->size() - wrapper.size() - 1);
        for (const std::string_view type :
             {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
            if (value->starts_with(type)) return std::nullopt;
    }
    return value->starts_with("@@") ? value->substr(1) : value;
}

} // namespace

TIniText::TIniText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // The keys of a section begin with its name and a "/"; those of [General] with nothing.
    std::string section;
    TLine line;
    for (std::size_t at = 0; NextLine(bytes, at, line);) {
        const std::string_view text = bytes.substr(line.Start, line.End - line.Start);
        if (text.front() == '[') {
            std::string_view name = text.substr(1, text.find(']', 1) - 1);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front())))
                name.remove_prefix(1);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
                name.remove_suffix(1);
            if (SameLetters(name, "general"))
                section.clear();
            else if (SameLetters(name, "%general"))
                section = std::string(name.substr(1)) + "/";
            else
                section = UnescapedKey(name) + "/";
            continue;
        }
        if (line.Equals == None) continue;
        std::size_t keyEnd = line.Equals;
        while (keyEnd > line.Start && (bytes[keyEnd - 1] == ' ' || bytes[keyEnd - 1] == '\t'))
            --keyEnd;
        Set(section + UnescapedKey(bytes.substr(line.Start, keyEnd - line.Start)),
            std::string(bytes.substr(line.Equals + 1, line.End - line.Equals - 1)));
    }
}

std::optional<std::string> TIniText::Text(const std::string& key) const {
    const auto place = places.find(key);
    if (place == places.end()) return std::nullopt;
    return TextOf(UnescapedValue(entries[place->second].Value));
}

void TIniText::SetText(const std::string& key, std::string_view text) {
    Set(key, EscapedText(text));
}

void TIniText::Set(std::string key, std::string value) {
    const auto [place, added] = places.try_emplace(key, entries.size());
    if (added)
        entries.push_back({std::move(key), std::move(value)});
    else
        entries[place->second].Value = std::move(value);
}

std::string TIniText::Bytes() const {
    // The sections in the order of their first keys, each with its keys in order.
    std::vector<std::pair<std::string, std::vector<const TEntry*>>> sections;
    for (const TEntry& entry : entries) {
        const std::size_t slash = entry.Key.find('/');
        const std::string section = slash == None ? "" : entry.Key.substr(0, slash);
        auto found = std::find_if(sections.begin(), sections.end(),
                                  [&](const auto& s) { return s.first == section; });
        if (found == sections.end()) found = sections.insert(sections.end(), {section, {}});
        found->second.push_back(&entry);
    }
    std::string bytes;
    for (const auto& [section, keys] : sections) {
        if (!bytes.empty()) bytes += '\n';
        const std::string name = EscapedKey(section);
        bytes += name.empty()                   ? "[General]\n"
                 : SameLetters(name, "general") ? "[%General]\n"
                                                : "[" + name + "]\n";
        for (const TEntry* entry : keys) {
            // Written again as Qt would write what it read: a value damaged at the file's end
            // then ends on its line.
            const std::optional<std::string> value = UnescapedValue(entry->Value);
            bytes += EscapedKey(entry->Key.substr(section.empty() ? 0 : section.size() + 1)) + "=" +
                     (value ? Escaped(*value) : Closed(entry->Value)) + "\n";
        }
    }
    return bytes;
}
