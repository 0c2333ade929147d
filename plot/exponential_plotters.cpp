#include "plot/exponential_plotters.h"

namespace kurvix {

void plotLogarithmBaseKnown(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}
void plotLogarithmArgumentKnown(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}
void plotExponentialBaseKnown(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}
void plotPowerExponentKnown(const PlotFrame& /*frame*/, const Coefficients& /*k*/) {}

}  // namespace kurvix
