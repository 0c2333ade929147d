// SPDX-License-Identifier: MIT
#include "plot/polynomial_plotters.h"

namespace kurvix {

// Each row is built term by term, left to right, so that the first faulty
// operation in reading order is the one reported.

template <typename Number>
void plotStraightLine(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Number row = frame.cy;
        // Rows grow downwards, so each term is subtracted: with a = 2, b = 1, u = 40 and cy = 300,
        // offset 10 lands on row 300 - 20 - 40 = 240.
        row -= i * Number(k.a);
        row -= frame.u() * k.b;
        return row;
    });
}

template <typename Number>
void plotParabola(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Number row = frame.cy;
        // One u of x^2 cancels against the scale. Under Real a zero u faults at this division,
        // even when a is 0.
        row -= i * Number(k.a) * i / frame.u();
        row -= i * Number(k.b);
        row -= frame.u() * k.c;
        return row;
    });
}

template <typename Number>
void plotCubic(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Number row = frame.cy;
        // Divided by u twice, as one division by u * u could round differently: a = 1, i = 20, u =
        // 40 gives 8000 / 40 / 40 = 5.
        row -= i * Number(k.a) * i * i / frame.u() / frame.u();
        row -= i * Number(k.b) * i / frame.u();
        row -= i * Number(k.c);
        row -= frame.u() * k.d;
        return row;
    });
}

// The header only declares the templates, so an arithmetic not instantiated here fails to link.
template void plotStraightLine(const PlotFrame&, const Coefficients&);
template void plotStraightLine(const UncheckedPlotFrame&, const Coefficients&);
template void plotParabola(const PlotFrame&, const Coefficients&);
template void plotParabola(const UncheckedPlotFrame&, const Coefficients&);
template void plotCubic(const PlotFrame&, const Coefficients&);
template void plotCubic(const UncheckedPlotFrame&, const Coefficients&);

}  // namespace kurvix
