// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kurvix {

// An exact decimal number of any length: a sign, the digits of its magnitude
// and how many of them lie after the decimal point. Sums keep the larger
// number of decimals, so 0.99 + 0.01 is 1.00 and 1.0 + 0.1 is 1.1, never
// 1.2000000000000002 as in binary floating point.
class DecimalNumber {
public:
    DecimalNumber() = default;
    // The number whose digits are typed before and after the point.
    DecimalNumber(bool negative, std::string_view integerDigits, std::string_view fractionDigits);
    // count × 10^-decimals.
    static DecimalNumber units(std::int64_t count, std::size_t decimals);

    std::size_t decimals() const { return decimals_; }
    bool isZero() const { return magnitude_.empty(); }

    DecimalNumber operator+(const DecimalNumber& other) const;
    DecimalNumber operator-(const DecimalNumber& other) const;
    DecimalNumber operator-() const;
    std::strong_ordering operator<=>(const DecimalNumber& other) const;
    bool operator==(const DecimalNumber& other) const { return (*this <=> other) == 0; }

    // The number × numerator / denominator (both positive), rounded half away
    // from zero to `decimals` places, at least the number's own.
    DecimalNumber scaledBy(std::uint32_t numerator, std::uint32_t denominator, std::size_t decimals) const;
    // The same number without the zeros that end its decimals.
    DecimalNumber withoutTrailingZeros() const;

    // As a person writes it: a minus unless it is zero, at least one digit
    // before `separator` and all its decimals after it.
    std::string text(char separator) const;

private:
    // With `decimals` places, at least its own.
    DecimalNumber withDecimals(std::size_t decimals) const;

    bool negative_ = false;
    std::string magnitude_;  // the digits without the point nor leading zeros; empty for zero
    std::size_t decimals_ = 0;
};

// A number typed as a plain decimal: an optional sign, digits and at most one
// separator ('.' or `separator`), no exponent, at most `mostDigits` digits.
// Nothing for any other text.
std::optional<DecimalNumber> plainDecimal(std::string_view text, char separator, std::size_t mostDigits);

// The values from `from` towards `to` by `step`, whose sign does not matter,
// the last one not past `to`: exact, each the one before plus the step. Nothing
// when there would be more than `most` of them. The step is not zero.
std::optional<std::vector<DecimalNumber>> decimalSteps(const DecimalNumber& from, const DecimalNumber& to,
                                                       DecimalNumber step, std::size_t most);

// A field's number moved by `units` of its last typed decimal place (1 → 2,
// 1.0 → 1.1, 0.25 → 0.26, 9.99 → 10.00, -0.1 → 0.0) and written as the user
// wrote it otherwise: the same separator, the same number of decimals and the
// exponent as typed, which the step leaves alone (1e3 → 2e3, 2.5e-3 → 2.6e-3).
// Blanks, a plus sign and leading zeros go. Nothing when the text is not a
// number the field reads.
std::optional<std::string> steppedFieldText(std::string_view text, std::int64_t units, char localeDecimalSeparator);

}  // namespace kurvix
