// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "input/panel.h"
#include "plot/plot_frame.h"

namespace kurvix {

// Parses the first `count` of the fields Edit1..Edit4 as the coefficients a, b,
// c and d, in that order; the others stay 0.
Coefficients parseCoefficients(const Panel& panel, int count, char separator);

// The "ok" command's plotting: fixes the centre from the client size, then,
// when a kind is selected, parses that kind's fields and draws its curve. A field that is not a number or a
// floating-point fault ends it with a CommandError, leaving what was drawn.
void plotSelectedKind(const Panel& panel, Surface& surface, std::int32_t unitLength,
                      char localeDecimalSeparator);

}  // namespace kurvix
