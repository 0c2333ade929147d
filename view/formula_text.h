// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "plot/canvas_curves.h"

namespace kurvix {

// A number as a person writes it: the fewest digits that read back as the
// same double, `separator` before the fraction, no sign on zero.
std::string writtenNumber(double value, char separator);

// A curve's formula with its numbers put in, as a person writes it: no term
// whose coefficient is 0, no coefficient 1, a minus in place of "+-", powers
// as superscripts (y=0.3x²-3x+2). What the legend names the curve by.
std::string writtenFormula(const CurveFacts& curve, char separator);

}  // namespace kurvix
