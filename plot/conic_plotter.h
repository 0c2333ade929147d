// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "plot/plot_frame.h"

namespace kurvix {

// An ellipse's columns grow with sqrt(a)*u. Up to this many columns it is swept
// whole, off-surface points included, which costs nothing anyone notices;
// wider ones only where the columns meet the surface.
inline constexpr std::int64_t kWidestFullSweep = 100000;

// x^2/a + y^2/b = 1: an ellipse, or a hyperbola opening left and right or up
// and down, with two points per column.
template <typename Number>
void plotConicSection(const BasicPlotFrame<Number>& frame, const Coefficients& k);

}  // namespace kurvix
