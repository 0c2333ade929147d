// SPDX-License-Identifier: MIT
#pragma once

#include "plot/plot_frame.h"

namespace kurvix {

// y = a*log_b(c*x) + d, y = a*log_(b*x)(c) + d, y = a*b^(c*x) + d and
// y = a*(b*x)^c + d.
template <typename Number>
void plotLogarithmBaseKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k);
template <typename Number>
void plotLogarithmArgumentKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k);
template <typename Number>
void plotExponentialBaseKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k);
template <typename Number>
void plotPowerExponentKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k);

}  // namespace kurvix
