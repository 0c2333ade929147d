// SPDX-License-Identifier: MIT
#pragma once

#include "plot/plot_frame.h"

namespace kurvix {

// y = a*log_b(c*x) + d, y = a*log_(b*x)(c) + d, y = a*b^(c*x) + d and
// y = a*(b*x)^c + d.
void plotLogarithmBaseKnown(const PlotFrame& frame, const Coefficients& k);
void plotLogarithmArgumentKnown(const PlotFrame& frame, const Coefficients& k);
void plotExponentialBaseKnown(const PlotFrame& frame, const Coefficients& k);
void plotPowerExponentKnown(const PlotFrame& frame, const Coefficients& k);

}  // namespace kurvix
