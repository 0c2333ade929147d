// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kurvix {

// A value read off a curve as a person reads it: 10 significant digits,
// without the zeros that would end them, an exponent only for very large or
// small magnitudes, `separator` before the decimals; 0 never has a sign.
std::string readingText(long double value, char separator);

}  // namespace kurvix
