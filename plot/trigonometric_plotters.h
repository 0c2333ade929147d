// SPDX-License-Identifier: MIT
#pragma once

#include "plot/plot_frame.h"

namespace kurvix {

// y = a*f(b*x + c*pi) + d for f = sin, cos and tan.
template <typename Number>
void plotSine(const BasicPlotFrame<Number>& frame, const Coefficients& k);
template <typename Number>
void plotCosine(const BasicPlotFrame<Number>& frame, const Coefficients& k);
template <typename Number>
void plotTangent(const BasicPlotFrame<Number>& frame, const Coefficients& k);

}  // namespace kurvix
