// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "plot/real.h"
#include "plot/surface.h"

namespace kurvix {

// The numbers parsed from the fields a, b, c and d, stored as doubles. A kind
// that reads fewer fields leaves the rest at 0.
struct Coefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    bool operator==(const Coefficients&) const = default;
};

// Where a curve is drawn: the surface, the centre fixed as doubles when the
// plot command starts, and the unit length in pixels. Number is the arithmetic
// the curve is computed in: Real, or long double for the unchecked formulas.
template <typename Number>
struct BasicPlotFrame {
    Surface& surface;
    double cx;
    double cy;
    std::int32_t unitLength;

    // Most curves are swept over the column offsets -300..300.
    static constexpr std::int32_t kSweepHalfWidth = 300;

    // The centre of the surface's client area as it is now.
    static BasicPlotFrame centredOn(Surface& surface, std::int32_t unitLength)
    {
        const double centreX = storeAsDouble(Number(surface.clientWidth()) / 2);
        const double centreY = storeAsDouble(Number(surface.clientHeight()) / 2);
        return BasicPlotFrame{surface, centreX, centreY, unitLength};
    }

    Number u() const { return Number(unitLength); }

    // Round(i + cx): the column of column offset i.
    std::int32_t column(std::int32_t i) const { return roundToPixel(Number(i) + cx); }

    // Sets a pixel of the curve at an already rounded column and a row still to round.
    void plot(std::int32_t column, Number row) const
    {
        surface.setPixel(column, roundToPixel(row), Color::Red);
    }

    // Calls visit(i) for each column offset i from first to last, ascending,
    // telling the surface which offset the points that follow belong to.
    // The counter is wider than an offset, so last may be the largest one.
    template <typename Visit>
    void forEachOffset(std::int32_t first, std::int32_t last, Visit visit) const
    {
        for (std::int64_t i = first; i <= last; ++i) {
            const auto offset = static_cast<std::int32_t>(i);
            surface.sweepingOffset(offset);
            visit(offset);
        }
    }

    // Plots one point per column offset i in first..last, in column i + cx and
    // row rowOf(i); the column is rounded before the row is computed.
    template <typename RowOf>
    void plotColumns(std::int32_t first, std::int32_t last, RowOf rowOf) const
    {
        forEachOffset(first, last, [&](std::int32_t i) {
            const std::int32_t px = column(i);
            plot(px, rowOf(i));
        });
    }

    // plotColumns over the usual sweep, -300..300.
    template <typename RowOf>
    void plotEachColumn(RowOf rowOf) const
    {
        plotColumns(-kSweepHalfWidth, kSweepHalfWidth, rowOf);
    }
};

using PlotFrame = BasicPlotFrame<Real>;
using UncheckedPlotFrame = BasicPlotFrame<long double>;

// Draws one kind's curve in a frame from its coefficients. Each plotter is a
// template over the arithmetic, written once and instantiated for Real, which
// the plot command runs, and for long double, which the benchmarks time
// against it: the unchecked formula cannot drift from the checked one.
using Plotter = void (*)(const PlotFrame& frame, const Coefficients& k);
using UncheckedPlotter = void (*)(const UncheckedPlotFrame& frame, const Coefficients& k);


}  // namespace kurvix
