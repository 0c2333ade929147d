#include "input/number_conversion.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <locale.h>
#include <string>

#include "plot/real.h"

namespace kurvix {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
    // Appends the run of digits to `out`; returns how many there were.
    std::size_t digits(std::string& out)
    {
        const std::size_t start = pos_;
        while (!atEnd() && isDigit(text_[pos_]))
            out += text_[pos_++];
        return pos_ - start;
    }
    void skipBlanks()
    {
        while (accept(' ')) {
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The number in the plain form strtold reads in the "C" locale, or nothing
// when the text does not follow the syntax.
std::optional<std::string> normalizedDecimal(std::string_view text, char separator)
{
    Scanner scan(text);
    std::string number;
    scan.skipBlanks();
    if (scan.accept('-'))
        number += '-';
    else
        scan.accept('+');

    std::size_t mantissaDigits = scan.digits(number);
    if (scan.accept('.') || scan.accept(separator)) {
        number += '.';
        mantissaDigits += scan.digits(number);
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    if (scan.acceptAnyOf("eE")) {
        number += 'e';
        if (scan.accept('-'))
            number += '-';
        else
            scan.accept('+');
        if (scan.digits(number) == 0)
            return std::nullopt;
    }
    scan.skipBlanks();
    if (!scan.atEnd())
        return std::nullopt;
    return number;
}

long double toExtended(const std::string& number)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // Beyond the extended range strtold gives HUGE_VALL, which the store below
    // reports as an overflow; below it gives a value that stores as zero.
    return strtold_l(number.c_str(), nullptr, cLocale);
}

}  // namespace

double parseFloatField(std::string_view text, char localeDecimalSeparator)
{
    const std::optional<std::string> number = normalizedDecimal(text, localeDecimalSeparator);
    if (!number)
        throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
    const long double extended = toExtended(*number);
    if (std::isinf(extended))
        raiseFault(FloatFault::Overflow);
    return storeAsDouble(Real(extended));
}

}  // namespace kurvix
