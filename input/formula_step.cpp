// SPDX-License-Identifier: MIT
#include "input/formula_step.h"

#include "input/decimal_number.h"
#include "input/typed_characters.h"
#include "input/typed_tokens.h"
#include "plot/command_error.h"

namespace kurvix {

namespace {

// A byte that continues a UTF-8 character rather than starting one.
bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte at which the character `characters` from the start begins (the
// text's size just after the last).
std::size_t byteOfCharacter(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t counted = 0; counted < characters && at < text.size(); ++counted) {
        ++at;
        while (at < text.size() && continuesCharacter(text[at]))
            ++at;
    }
    return at;
}

// The tokens the parser reads, or none when the text breaks their rules.
std::vector<Token> tokensOf(std::string_view text, char separator)
{
    try {
        return typedTokens(MappedText(text), separator);
    } catch (const CommandError&) {
        return {};
    }
}

}  // namespace

std::optional<SteppedFormula> steppedNumberAtCaret(std::string_view text, std::size_t caret, std::int64_t units,
                                                   char localeDecimalSeparator)
{
    for (const Token& token : tokensOf(text, localeDecimalSeparator)) {
        // Positions count the characters as typed from 1: the caret after
        // `caret` characters stands in the number or just after it.
        const auto first = static_cast<std::size_t>(token.first);
        const auto last = static_cast<std::size_t>(token.last);
        if (token.kind != TokenKind::Number || caret < first || caret > last)
            continue;
        const std::size_t start = byteOfCharacter(text, first - 1);
        const std::size_t end = byteOfCharacter(text, last);
        const std::optional<std::string> stepped =
            steppedFieldText(text.substr(start, end - start), units, localeDecimalSeparator);
        if (!stepped)
            return std::nullopt;
        return SteppedFormula{std::string(text.substr(0, start)) + *stepped + std::string(text.substr(end)),
                              first - 1 + stepped->size()};
    }
    return std::nullopt;
}

}  // namespace kurvix
