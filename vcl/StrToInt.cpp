#include "vcl/StrToInt.h"

#include "vcl/Exceptions.h"

#include <charconv>
#include <string>

int StrToInt(std::string_view text) {
    std::string_view digits = text;
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (ec != std::errc() || ptr != end || (plus && digits.front() == '-'))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}
