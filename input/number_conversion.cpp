// SPDX-License-Identifier: MIT
#include "input/number_conversion.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "plot/real.h"

namespace kurvix {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The value of a character that isHexDigit accepts.
unsigned digitValue(char c)
{
    if (isDigit(c))
        return static_cast<unsigned>(c - '0');
    if (c >= 'a')
        return static_cast<unsigned>(c - 'a') + 10;
    return static_cast<unsigned>(c - 'A') + 10;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool accept(char c)
    {
        if (atEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    bool acceptAnyOf(std::string_view set)
    {
        if (atEnd() || set.find(text_[pos_]) == std::string_view::npos)
            return false;
        ++pos_;
        return true;
    }
    bool acceptText(std::string_view prefix)
    {
        if (!text_.substr(pos_).starts_with(prefix))
            return false;
        pos_ += prefix.size();
        return true;
    }
    // Skips one optional sign; true when it was a minus.
    bool acceptSign()
    {
        if (accept('-'))
            return true;
        accept('+');
        return false;
    }
    // The longest run of characters that `belongs` accepts, from here on.
    std::string_view run(bool (*belongs)(char))
    {
        const std::size_t start = pos_;
        while (!atEnd() && belongs(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    void skipBlanks()
    {
        while (accept(' ')) {
        }
    }
    // What `later`, a copy of this scanner moved on, has read since.
    std::string_view restUpTo(const Scanner& later) const { return text_.substr(pos_, later.pos_ - pos_); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<TypedNumber> typedNumber(std::string_view text, char localeDecimalSeparator)
{
    Scanner scan(text);
    TypedNumber number;
    scan.skipBlanks();
    number.negative = scan.acceptSign();
    number.integerDigits = scan.run(isDigit);
    if (scan.accept('.'))
        number.separator = '.';
    else if (scan.accept(localeDecimalSeparator))
        number.separator = localeDecimalSeparator;
    if (number.separator != '\0')
        number.fractionDigits = scan.run(isDigit);
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        return std::nullopt;

    const Scanner beforeExponent = scan;
    if (scan.acceptAnyOf("eE")) {
        number.exponentNegative = scan.acceptSign();
        number.exponentDigits = scan.run(isDigit);
        if (number.exponentDigits.empty())
            return std::nullopt;
        number.exponent = beforeExponent.restUpTo(scan);
    }
    scan.skipBlanks();
    if (!scan.atEnd())
        return std::nullopt;
    return number;
}

namespace {

// The number in the plain form the classic locale reads, or nothing
// when the text does not follow the syntax.
std::optional<std::string> normalizedDecimal(std::string_view text, char separator)
{
    const std::optional<TypedNumber> typed = typedNumber(text, separator);
    if (!typed)
        return std::nullopt;
    std::string number = typed->negative ? "-" : "";
    number += typed->integerDigits;
    if (typed->separator != '\0')
        number += '.';
    number += typed->fractionDigits;
    if (!typed->exponent.empty()) {
        number += typed->exponentNegative ? "e-" : "e";
        number += typed->exponentDigits;
    }
    return number;
}

// The value of a run of digits, or nothing once it needs more than 32 bits:
// leading zeros are free, so the run's length alone decides nothing.
std::optional<std::uint32_t> magnitudeOf(std::string_view digits, unsigned base)
{
    std::uint64_t value = 0;
    for (char digit : digits) {
        value = value * base + digitValue(digit);
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

bool acceptHexPrefix(Scanner& scan)
{
    return scan.accept('$') || scan.acceptAnyOf("xX") || scan.acceptText("0x") ||
           scan.acceptText("0X");
}

// A hexadecimal number is a 32-bit pattern, which a minus negates with
// wrap-around; a decimal one is a signed value that must fit in 32 bits.
std::optional<std::int32_t> signedValue(std::uint32_t magnitude, bool negative, bool hexadecimal)
{
    const std::int64_t value = negative ? -std::int64_t{magnitude} : std::int64_t{magnitude};
    if (hexadecimal)
        return low32(value);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> scanInteger(std::string_view text)
{
    Scanner scan(text);
    scan.skipBlanks();
    const bool negative = scan.acceptSign();
    const bool hexadecimal = acceptHexPrefix(scan);
    const std::string_view digits = scan.run(hexadecimal ? isHexDigit : isDigit);
    if (digits.empty() || !scan.atEnd())
        return std::nullopt;
    const std::optional<std::uint32_t> magnitude = magnitudeOf(digits, hexadecimal ? 16 : 10);
    if (!magnitude)
        return std::nullopt;
    return signedValue(*magnitude, negative, hexadecimal);
}

ConversionError notAValid(std::string_view text, std::string_view kindOfValue)
{
    return ConversionError("'" + std::string(text) + "' is not a valid " + std::string(kindOfValue) + " value");
}

// The nearest extended value, read in the classic locale whatever the
// program's locale is. Beyond the extended range the stream fails with the
// largest value, which becomes an infinity that the store below reports as an
// overflow; below it the stream gives a value that stores as zero.
long double toExtended(const std::string& number)
{
    std::istringstream stream(number);
    stream.imbue(std::locale::classic());
    long double value = 0;
    stream >> value;
    if (stream.fail())
        return std::copysign(std::numeric_limits<long double>::infinity(), value);
    return value;
}

}  // namespace

ConversionError notAFloatingPointValue(std::string_view text)
{
    return notAValid(text, "floating point");
}

double parseFloatField(std::string_view text, char localeDecimalSeparator)
{
    const std::optional<std::string> number = normalizedDecimal(text, localeDecimalSeparator);
    if (!number)
        throw notAFloatingPointValue(text);
    const long double extended = toExtended(*number);
    if (std::isinf(extended))
        raiseFault(FloatFault::Overflow);
    return storeAsDouble(Real(extended));
}

std::int32_t parseIntegerField(std::string_view text)
{
    const std::optional<std::int32_t> value = scanInteger(text);
    if (!value)
        throw notAValid(text, "integer");
    return *value;
}

}  // namespace kurvix
