#pragma once

#include "plot/plot_frame.h"

namespace kurvix {

// x^2/a + y^2/b = 1: an ellipse, or a hyperbola opening left and right or up
// and down, with two points per column.
void plotConicSection(const PlotFrame& frame, const Coefficients& k);

}  // namespace kurvix
