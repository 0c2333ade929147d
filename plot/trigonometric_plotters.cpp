#include "plot/trigonometric_plotters.h"

namespace kurvix {

void plotSine(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}
void plotCosine(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}
void plotTangent(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}

}  // namespace kurvix
