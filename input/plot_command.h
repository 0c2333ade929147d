// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "input/panel.h"
#include "input/typed_function.h"
#include "plot/plot_frame.h"

namespace kurvix {

// Parses the first `count` of the fields Edit1..Edit4 as the coefficients a, b,
// c and d, in that order; the others stay 0.
Coefficients parseCoefficients(const Panel& panel, int count, char separator);

// A typed function as "ok" reads it: its text parsed first, then the fields
// a, b, c, d it names, in that order (the others stay 0). A text the grammar
// refuses or a field that is not a number throws CommandError.
struct TypedCurve {
    TypedFunction function;
    Coefficients parameters;
};
TypedCurve parseTypedCurve(const Panel& panel, char separator);

// The "ok" command's plotting: fixes the centre from the client size, then,
// when a kind is selected, parses what that kind reads and draws its curve. A
// text or field it refuses or a floating-point fault ends it with a
// CommandError, leaving what was drawn.
void plotSelectedKind(const Panel& panel, Surface& surface, std::int32_t unitLength,
                      char localeDecimalSeparator);

}  // namespace kurvix
