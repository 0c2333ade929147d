// SPDX-License-Identifier: MIT
#include "input/formula_step.h"

#include "input/decimal_number.h"

namespace kurvix {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A byte that continues a UTF-8 character rather than starting one.
bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class NumberScanner {
public:
    NumberScanner(std::string_view text, char localeDecimalSeparator)
        : text_(text), separator_(localeDecimalSeparator)
    {
    }

    bool startsNumber(std::size_t at) const
    {
        return isDigit(byte(at)) || (isSeparator(byte(at)) && isDigit(byte(at + 1)));
    }

    // The end of the number starting at `at`.
    std::size_t endOfNumber(std::size_t at) const
    {
        std::size_t end = skipDigits(at);
        if (isSeparator(byte(end)))
            end = skipDigits(end + 1);
        if (byte(end) != 'e' && byte(end) != 'E')
            return end;
        std::size_t exponent = end + 1;
        if (byte(exponent) == '+' || byte(exponent) == '-')
            ++exponent;
        return isDigit(byte(exponent)) ? skipDigits(exponent) : end;
    }

private:
    char byte(std::size_t at) const { return at < text_.size() ? text_[at] : '\0'; }
    bool isSeparator(char c) const { return c == '.' || c == separator_; }
    std::size_t skipDigits(std::size_t at) const
    {
        while (isDigit(byte(at)))
            ++at;
        return at;
    }

    std::string_view text_;
    char separator_;
};

// The byte at which the character `characters` from the start begins, or
// nothing past the text's end.
std::optional<std::size_t> byteOfCharacter(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t counted = 0; counted < characters; ++counted) {
        if (at == text.size())
            return std::nullopt;
        ++at;
        while (at < text.size() && continuesCharacter(text[at]))
            ++at;
    }
    return at;
}

std::size_t charactersIn(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += continuesCharacter(c) ? 0 : 1;
    return count;
}

}  // namespace

std::optional<SteppedFormula> steppedNumberAtCaret(std::string_view text, std::size_t caret, std::int64_t units,
                                                   char localeDecimalSeparator)
{
    const std::optional<std::size_t> caretByte = byteOfCharacter(text, caret);
    if (!caretByte)
        return std::nullopt;
    const NumberScanner scanner(text, localeDecimalSeparator);
    for (std::size_t at = 0; at < text.size() && at < *caretByte;) {
        if (isLetter(text[at])) {
            while (at < text.size() && isLetter(text[at]))
                ++at;
            continue;
        }
        if (!scanner.startsNumber(at)) {
            ++at;
            continue;
        }
        const std::size_t end = scanner.endOfNumber(at);
        if (*caretByte <= end) {
            const std::optional<std::string> stepped =
                steppedFieldText(text.substr(at, end - at), units, localeDecimalSeparator);
            if (!stepped)
                return std::nullopt;
            const std::string_view before = text.substr(0, at);
            return SteppedFormula{std::string(before) + *stepped + std::string(text.substr(end)),
                                  charactersIn(before) + stepped->size()};
        }
        at = end;
    }
    return std::nullopt;
}

}  // namespace kurvix
