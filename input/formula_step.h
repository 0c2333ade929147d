// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kurvix {

// A typed function's text after one of its numbers was stepped, and the
// caret, counted in characters, just after that number.
struct SteppedFormula {
    std::string text;
    std::size_t caret = 0;
};

// The number of a typed function's text (UTF-8) in which the caret stands, or
// just after which it stands, `caret` characters from the start, moved by
// `units` of its last typed decimal place as a field's number is
// (steppedFieldText); the rest of the text stays as typed. A number is what
// the function's tokens take for one: ASCII digits with at most one decimal
// separator ('.' or `localeDecimalSeparator`) and an exponent when a digit
// follows the "e" or its sign, never the digits that end a run of letters'
// name nor a sign before it (in "x-1" the number is 1). Nothing when the
// caret touches no number.
std::optional<SteppedFormula> steppedNumberAtCaret(std::string_view text, std::size_t caret, std::int64_t units,
                                                   char localeDecimalSeparator);

}  // namespace kurvix
