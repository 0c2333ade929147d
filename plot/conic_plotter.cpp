#include "plot/conic_plotter.h"

namespace kurvix {

void plotConicSection(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}

}  // namespace kurvix
