// SPDX-License-Identifier: MIT
#include "reading/number_text.h"

#include <algorithm>
#include <charconv>

namespace kurvix {

std::string readingText(long double value, char separator)
{
    if (value == 0.0L)
        return "0";
    // to_chars, unlike printf, never follows the locale the window sets.
    char digits[48];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 10);
    std::string text(digits, written.ptr);
    std::ranges::replace(text, '.', separator);
    return text;
}

}  // namespace kurvix
