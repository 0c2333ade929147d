// SPDX-License-Identifier: MIT
#include "plot/plot_frame.h"

namespace kurvix {

// Halves the client size in Real, so an odd width keeps its fraction: 301 gives a centre of 150.5.
PlotFrame PlotFrame::centredOn(Surface& surface, std::int32_t unitLength)
{
    const double cx = storeAsDouble(Real(surface.clientWidth()) / 2);
    const double cy = storeAsDouble(Real(surface.clientHeight()) / 2);
    return PlotFrame{surface, cx, cy, unitLength};
}

}  // namespace kurvix
