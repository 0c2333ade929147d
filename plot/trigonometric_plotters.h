// SPDX-License-Identifier: MIT
#pragma once

#include "plot/plot_frame.h"

namespace kurvix {

// y = a*f(b*x + c*pi) + d for f = sin, cos and tan.
void plotSine(const PlotFrame& frame, const Coefficients& k);
void plotCosine(const PlotFrame& frame, const Coefficients& k);
void plotTangent(const PlotFrame& frame, const Coefficients& k);

}  // namespace kurvix
