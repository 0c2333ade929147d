// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "input/function_kind.h"
#include "plot/plot_frame.h"

namespace kurvix::bench {

// Each kind's curve computed with plain long double arithmetic and the raw x87
// instructions: the same operations in the same order as the plotters, without
// a single fault check. It draws the same pixels as the plot command wherever
// that command raises no fault and its columns need no clamping, so timing the
// two side by side shows what the checks cost.
void plotUnchecked(FunctionKind kind, Surface& surface, std::int32_t unitLength,
                   const Coefficients& k);

}  // namespace kurvix::bench
