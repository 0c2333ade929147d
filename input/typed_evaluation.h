// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "input/typed_expression.h"
#include "plot/plot_frame.h"
#include "plot/real.h"

namespace kurvix {

// A typed function's value at x, the left operand before the right, each
// operation as Real computes it. std::nullopt where the function has no
// value; a fault raises FloatError.
std::optional<Real> evaluateExpression(const Expression& expression, Real x, const Coefficients& parameters);

}  // namespace kurvix
