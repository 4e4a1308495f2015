#include "vcl/StrToInt.h"

#include "vcl/Exceptions.h"

#include <charconv>
#include <string>

namespace {

// The text as the message shows it: a NUL would end the message, so it is named by its escape.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\0' ? std::string("\\0") : std::string(1, c);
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
        throw EConvertError(Quoted(text) + " is not a valid integer value");
    return value;
}
