// SPDX-License-Identifier: MIT
#pragma once

#include "plot/plot_frame.h"

namespace kurvix {

// y = a*x + b, y = a*x^2 + b*x + c and y = a*x^3 + b*x^2 + c*x + d with
// x = i / u, scaled by u and measured upwards from the centre.
template <typename Number>
void plotStraightLine(const BasicPlotFrame<Number>& frame, const Coefficients& k);
template <typename Number>
void plotParabola(const BasicPlotFrame<Number>& frame, const Coefficients& k);
template <typename Number>
void plotCubic(const BasicPlotFrame<Number>& frame, const Coefficients& k);

}  // namespace kurvix
