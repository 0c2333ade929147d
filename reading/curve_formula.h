// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "input/function_kind.h"
#include "plot/canvas_curves.h"
#include "plot/plot_frame.h"

namespace kurvix {

// What a curve on the canvas was drawn from: its kind, the numbers read from
// its fields, the unit length and the centre of its frame, which also gives
// the width of the client area it was drawn on (twice the centre's x).
struct CurveFormula {
    FunctionKind kind = FunctionKind::StraightLine;
    Coefficients coefficients;
    std::int32_t unitLength = 0;
    double cx = 0.0;
    double cy = 0.0;
    // The column offsets its sweep reached, the lowest and the highest: less
    // than the kind's own when a fault stopped it.
    std::int32_t firstOffset = std::numeric_limits<std::int32_t>::min();
    std::int32_t lastOffset = std::numeric_limits<std::int32_t>::max();
    bool operator==(const CurveFormula&) const = default;
};

// The curves on the canvas, those drawn since it was last blanked, oldest
// first, as the reading takes them; a curve without a point is left out.
std::vector<CurveFormula> formulasOf(const CanvasCurves& curves);

// Every kind is a function of x but the conic section, which is read as two:
// its lower branch y = -sqrt(b*(1 - x^2/a)), drawn first in each column, and
// its upper branch y = +sqrt(b*(1 - x^2/a)).
std::size_t branchCount(const CurveFormula& curve);

// y at x on one branch, in extended precision: the terms of the plotter's row
// in its order, starting from 0 rather than from the centre's row, at the
// column offset x*u, and divided by u. Nothing where a term faults (a
// logarithm of 0 or less, a division by 0, an overflow), where the tangent's
// stored cosine is 0, or where the logarithm's base x*b is exactly 1: where
// the plotter has no point, the curve has no value.
std::optional<long double> valueAt(const CurveFormula& curve, std::size_t branch, long double x);

// The x of each column the curve was drawn at and that lies on the client
// area, ascending, in runs of neighbouring columns: the hyperbola opening
// left and right has two runs, every other curve at most one. Neighbouring
// columns are one offset apart, 1/u in x.
std::vector<std::vector<long double>> drawnColumns(const CurveFormula& curve);

}  // namespace kurvix
