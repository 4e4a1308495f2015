// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RecordSyntax.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Writes a date as fixed-width text and reads it back strictly. DateOf settles the length and the
// separators first, so that Digits can take each number from its fixed place, then tests the
// ranges, with DaysIn and IsLeapYear giving the month's last day. The offset from UTC comes last.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28 in 1900.
int DaysIn(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The number written by `length` decimal digits at `at`; -1 where one is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t length) {
    // Nothing here checks the length: the digits must lie within the text.
    int value = 0;
    for (std::size_t k = at; k < at + length; ++k) {
        if (text[k] < '0' || text[k] > '9') return -1;
        value = value * 10 + (text[k] - '0');
    }
    return value;
}

} // namespace

std::string DateText(const RecordDate& date) {
    // The sign is written apart, so -90 gives "-01:30" and not a minus in both parts.
    const int offset = std::abs(date.Offset);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", date.Year,
                  date.Month, date.Day, date.Hour, date.Minute, date.Second,
                  date.Offset < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<RecordDate> DateOf(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS, then Z or +HH:MM or -HH:MM.
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    // Either 20 characters, ending in Z, or 25 with a written offset.
    if (text.size() != Shape.size() + 1 && text.size() != Shape.size() + 6) return std::nullopt;
    for (std::size_t k : {4, 7, 10, 13, 16})
        if (text[k] != Shape[k]) return std::nullopt;
    // A part that is not all digits becomes -1, which the lower bounds below refuse.
    RecordDate date{Digits(text, 0, 4),
                    Digits(text, 5, 2),
                    Digits(text, 8, 2),
                    Digits(text, 11, 2),
                    Digits(text, 14, 2),
                    Digits(text, 17, 2),
                    0};
    // The month is tested before DaysIn uses it.
    if (date.Year < 0 || date.Month < 1 || date.Month > 12 || date.Day < 1 ||
        date.Day > DaysIn(date.Year, date.Month) || date.Hour < 0 || date.Hour > 23 ||
        date.Minute < 0 || date.Minute > 59 || date.Second < 0 || date.Second > 59)
        return std::nullopt;
    const std::string_view offset = text.substr(Shape.size());
    if (offset == "Z") return date;
    if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || offset[3] != ':')
        return std::nullopt;
    const int hours = Digits(offset, 1, 2), minutes = Digits(offset, 4, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-01:30" is -(60 + 30) = -90.
    date.Offset = (offset[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
    return date;
}
