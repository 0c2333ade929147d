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
// (steppedFieldText); the rest of the text stays as typed. The numbers are
// the parser's number tokens (typedTokens), so a sign before one is an
// operator's (in "x-1" the number is 1) and "2e3" is one number where "2e" is
// two tokens. Nothing when the caret touches no number written in ASCII, or
// when the text breaks the rules of the tokens.
std::optional<SteppedFormula> steppedNumberAtCaret(std::string_view text, std::size_t caret, std::int64_t units,
                                                   char localeDecimalSeparator);

}  // namespace kurvix
