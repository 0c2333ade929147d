// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "plot/command_error.h"

namespace kurvix {

// A field text that is not a number of the kind asked for.
class ConversionError : public CommandError {
public:
    using CommandError::CommandError;
};

// A number as typed in a field, in its parts; the views point into the text.
struct TypedNumber {
    bool negative = false;
    std::string_view integerDigits;   // before the separator
    char separator = '\0';            // the one typed, or '\0' when there is none
    std::string_view fractionDigits;  // after it
    std::string_view exponent;        // as typed, from the "e" or "E" on; empty when there is none
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

// The parts of a field's number, or nothing when the text does not follow the
// syntax parseFloatField reads.
std::optional<TypedNumber> typedNumber(std::string_view text, char localeDecimalSeparator);

// Reads a decimal real: blanks (the space character only) around an optional
// sign, digits with at most one decimal separator, and an optional exponent
// ("e" or "E", optional sign, digits). The separator is '.' or the locale's.
// The text is converted to extended precision and then stored as a double:
// past the double range that is "Floating point overflow", below it the value
// fades to a denormal or zero.
// Throws ConversionError "'TEXT' is not a valid floating point value".
double parseFloatField(std::string_view text, char localeDecimalSeparator = '.');

// The error of a text that is not a floating point value.
ConversionError notAFloatingPointValue(std::string_view text);

// Reads a whole number: blanks (the space character only) before one optional
// sign, then either decimal digits whose signed value fits in 32 bits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". A hexadecimal number is
// a 32-bit pattern, so "$FFFFFFFF" is -1, and its digits may not exceed 32 bits
// (leading zeros aside); a minus before it negates the pattern with 32-bit
// wrap-around, so "-$FFFFFFFF" is 1 and "-$80000000" is -2147483648. Nothing may
// follow the digits, not even a blank.
// Throws ConversionError "'TEXT' is not a valid integer value".
std::int32_t parseIntegerField(std::string_view text);

}  // namespace kurvix
