// SPDX-License-Identifier: MIT
#include "input/polynomial_plotters.h"

namespace kurvix {

// Each row is built term by term, left to right, so that the first faulty
// operation in reading order is the one reported.

void plotStraightLine(const PlotFrame& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Real row = frame.cy;
        row -= i * Real(k.a);
        row -= frame.u() * k.b;
        return row;
    });
}

void plotParabola(const PlotFrame& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Real row = frame.cy;
        row -= i * Real(k.a) * i / frame.u();
        row -= i * Real(k.b);
        row -= frame.u() * k.c;
        return row;
    });
}

void plotCubic(const PlotFrame& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Real row = frame.cy;
        row -= i * Real(k.a) * i * i / frame.u() / frame.u();
        row -= i * Real(k.b) * i / frame.u();
        row -= i * Real(k.c);
        row -= frame.u() * k.d;
        return row;
    });
}

}  // namespace kurvix
