#pragma once

#include <cstdint>
#include <string_view>

#include "plot/command_error.h"

namespace kurvix {

// A field text that is not a number of the kind asked for.
class ConversionError : public CommandError {
public:
    using CommandError::CommandError;
};

// Reads a decimal real: blanks (the space character only) around an optional
// sign, digits with at most one decimal separator, and an optional exponent
// ("e" or "E", optional sign, digits). The separator is '.' or the locale's.
// The text is converted to extended precision and then stored as a double:
// past the double range that is "Floating point overflow", below it the value
// fades to a denormal or zero.
// Throws ConversionError "'TEXT' is not a valid floating point value".
double parseFloatField(std::string_view text, char localeDecimalSeparator = '.');

}  // namespace kurvix
