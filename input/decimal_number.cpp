// SPDX-License-Identifier: MIT
#include "input/decimal_number.h"

#include <algorithm>

#include "input/number_conversion.h"

namespace kurvix {

namespace {

// Zero in any length, such as "000", becomes the empty string, the single form of zero that the
// sign checks below rely on.
std::string withoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

// Magnitudes are digit strings without leading zeros, most significant first.
std::strong_ordering compareMagnitudes(const std::string& a, const std::string& b)
{
    // Without leading zeros the longer string is the larger number; comparing the characters alone
    // would put "99" above "100".
    if (a.size() != b.size())
        return a.size() <=> b.size();
    return a.compare(b) <=> 0;
}

// Places past the left end read as 0, so operands of different lengths need no padding.
int digitAt(const std::string& digits, std::size_t fromRight)
{
    return fromRight < digits.size() ? digits[digits.size() - 1 - fromRight] - '0' : 0;
}

std::string addMagnitudes(const std::string& a, const std::string& b)
{
    std::string sum;
    int carry = 0;
    // A carry left after the last digits still gets its own place: "95" + "7" pushes 2, 0, 1,
    // which reversed is "102".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry > 0; ++i) {
        const int digit = digitAt(a, i) + digitAt(b, i) + carry;
        sum.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::ranges::reverse(sum);
    return withoutLeadingZeros(sum);
}

// a - b for a ≥ b.
std::string subtractMagnitudes(const std::string& a, const std::string& b)
{
    std::string difference;
    int borrow = 0;
    // Only a's places are visited, so with a < b the last borrow would be lost. "100" - "1" gives
    // 0, 9, 9, reversed "099", then "99".
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = digitAt(a, i) - digitAt(b, i) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference.push_back(static_cast<char>('0' + digit + 10 * borrow));
    }
    std::ranges::reverse(difference);
    return withoutLeadingZeros(difference);
}

std::string multipliedMagnitude(const std::string& digits, std::uint32_t factor)
{
    std::string product;
    std::uint64_t carry = 0;
    // The carry stays below factor but can have several digits, which the loop writes out one by
    // one: "5" times 25 pushes 5 and carries 12, then pushes 2 and 1.
    for (std::size_t i = 0; i < digits.size() || carry > 0; ++i) {
        const std::uint64_t value = static_cast<std::uint64_t>(digitAt(digits, i)) * factor + carry;
        product.push_back(static_cast<char>('0' + value % 10));
        carry = value / 10;
    }
    std::ranges::reverse(product);
    return withoutLeadingZeros(product);
}

// The quotient, rounded half away from zero.
std::string roundedQuotient(const std::string& digits, std::uint32_t divisor)
{
    std::string quotient;
    std::uint64_t remainder = 0;
    // Long division from the most significant digit. The remainder is below the divisor before
    // each step, so each quotient digit is 0 to 9; the divisor must not be zero. "25" by 10 leaves
    // "2" and remainder 5, which rounds up to "3".
    for (const char digit : digits) {
        remainder = remainder * 10 + static_cast<std::uint64_t>(digit - '0');
        quotient.push_back(static_cast<char>('0' + remainder / divisor));
        remainder %= divisor;
    }
    quotient = withoutLeadingZeros(quotient);
    return 2 * remainder >= divisor ? addMagnitudes(quotient, "1") : quotient;
}

}  // namespace

// The value is the magnitude divided by ten to the power of decimals_: "0" and "05" are held as
// "5" with 2 decimals. Zero never keeps a minus sign.
DecimalNumber::DecimalNumber(bool negative, std::string_view integerDigits, std::string_view fractionDigits)
    : magnitude_(withoutLeadingZeros(std::string(integerDigits) + std::string(fractionDigits))),
      decimals_(fractionDigits.size())
{
    negative_ = negative && !magnitude_.empty();
}

DecimalNumber DecimalNumber::units(std::int64_t count, std::size_t decimals)
{
    // Negating after the cast to unsigned keeps the smallest 64-bit count defined, whose positive
    // counterpart has no signed form.
    const std::uint64_t size = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    DecimalNumber number(count < 0, std::to_string(size), "");
    number.decimals_ = decimals;
    return number;
}

// Only widens, leaving the value the same: 1.5 at 3 decimals goes from "15" to "1500". Asking for
// fewer decimals changes nothing, and zero stays empty.
DecimalNumber DecimalNumber::withDecimals(std::size_t decimals) const
{
    DecimalNumber widened = *this;
    if (decimals > decimals_) {
        if (!widened.magnitude_.empty())
            widened.magnitude_.append(decimals - decimals_, '0');
        widened.decimals_ = decimals;
    }
    return widened;
}

DecimalNumber DecimalNumber::operator+(const DecimalNumber& other) const
{
    const std::size_t decimals = std::max(decimals_, other.decimals_);
    const DecimalNumber a = withDecimals(decimals);
    const DecimalNumber b = other.withDecimals(decimals);
    DecimalNumber sum;
    sum.decimals_ = decimals;
    // With equal decimals the magnitudes count the same unit. For unlike signs the smaller is
    // taken from the larger, whose sign wins: 1.50 + -2 is 200 - 150, so -0.50.
    if (a.negative_ == b.negative_) {
        sum.magnitude_ = addMagnitudes(a.magnitude_, b.magnitude_);
        sum.negative_ = a.negative_;
    } else if (compareMagnitudes(a.magnitude_, b.magnitude_) >= 0) {
        sum.magnitude_ = subtractMagnitudes(a.magnitude_, b.magnitude_);
        sum.negative_ = a.negative_;
    } else {
        sum.magnitude_ = subtractMagnitudes(b.magnitude_, a.magnitude_);
        sum.negative_ = b.negative_;
    }
    sum.negative_ = sum.negative_ && !sum.magnitude_.empty();
    return sum;
}

DecimalNumber DecimalNumber::operator-() const
{
    DecimalNumber negated = *this;
    negated.negative_ = !negative_ && !magnitude_.empty();
    return negated;
}

DecimalNumber DecimalNumber::operator-(const DecimalNumber& other) const { return *this + -other; }

// Orders by value, not by notation: 1.5 and 1.50 compare as equal.
std::strong_ordering DecimalNumber::operator<=>(const DecimalNumber& other) const
{
    const DecimalNumber difference = *this - other;
    if (difference.isZero())
        return std::strong_ordering::equal;
    return difference.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
}

// Multiplies before dividing, so rounding happens once. 1.5 times 1/4 at 2 decimals is 150 / 4 =
// 37 remainder 2, giving 0.38. A number with more decimals than asked keeps them.
DecimalNumber DecimalNumber::scaledBy(std::uint32_t numerator, std::uint32_t denominator, std::size_t decimals) const
{
    DecimalNumber scaled = withDecimals(decimals);
    scaled.magnitude_ = roundedQuotient(multipliedMagnitude(scaled.magnitude_, numerator), denominator);
    scaled.negative_ = negative_ && !scaled.magnitude_.empty();
    return scaled;
}

DecimalNumber DecimalNumber::withoutTrailingZeros() const
{
    DecimalNumber trimmed = *this;
    // Stops at the decimal point, so 100 keeps its zeros while 2.50 becomes 2.5.
    while (trimmed.decimals_ > 0 && !trimmed.magnitude_.empty() && trimmed.magnitude_.back() == '0') {
        trimmed.magnitude_.pop_back();
        --trimmed.decimals_;
    }
    if (trimmed.magnitude_.empty())
        trimmed.decimals_ = 0;
    return trimmed;
}

std::string DecimalNumber::text(char separator) const
{
    std::string digits = magnitude_;
    // Pads so that a digit stands before the separator: "5" with 2 decimals becomes "005", then
    // "0.05".
    if (digits.size() < decimals_ + 1)
        digits.insert(0, decimals_ + 1 - digits.size(), '0');
    if (decimals_ > 0)
        digits.insert(digits.size() - decimals_, 1, separator);
    return negative_ ? "-" + digits : digits;
}

std::optional<std::string> steppedFieldText(std::string_view text, std::int64_t units, char localeDecimalSeparator)
{
    const std::optional<TypedNumber> typed = typedNumber(text, localeDecimalSeparator);
    if (!typed)
        return std::nullopt;
    const DecimalNumber number(typed->negative, typed->integerDigits, typed->fractionDigits);
    // One unit is the last place typed, so "1.50" stepped by 1 reads "1.51"; the exponent is put
    // back unchanged.
    const DecimalNumber stepped = number + DecimalNumber::units(units, number.decimals());
    const char separator = typed->separator != '\0' ? typed->separator : localeDecimalSeparator;
    return stepped.text(separator) + std::string(typed->exponent);
}

std::optional<DecimalNumber> plainDecimal(std::string_view text, char separator, std::size_t mostDigits)
{
    const std::optional<TypedNumber> typed = typedNumber(text, separator);
    // The limit counts typed digits, zeros included, on both sides of the separator.
    if (!typed || !typed->exponent.empty() || typed->integerDigits.size() + typed->fractionDigits.size() > mostDigits)
        return std::nullopt;
    return DecimalNumber(typed->negative, typed->integerDigits, typed->fractionDigits);
}

std::optional<std::vector<DecimalNumber>> decimalSteps(const DecimalNumber& from, const DecimalNumber& to,
                                                       DecimalNumber step, std::size_t most)
{
    // The step's sign is turned to point from `from` to `to`, so 3 to 1 by 0.5 counts down.
    if ((step < DecimalNumber()) != (to < from))
        step = -step;
    const bool rising = DecimalNumber() < step;
    std::vector<DecimalNumber> values;
    // Addition is exact, so 0 to 1 by 0.1 does reach 1; by 0.4 it ends at 0.8.
    for (DecimalNumber value = from; rising ? value <= to : value >= to; value = value + step) {
        // Exactly `most` values are still returned; needing one more gives no list at all, not a
        // shortened one.
        if (values.size() == most)
            return std::nullopt;
        values.push_back(value);
    }
    return values;
}

}  // namespace kurvix
