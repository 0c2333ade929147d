// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reading/curve_formula.h"

namespace kurvix {

enum class KeyPointKind { Zero, Minimum, Maximum, YIntercept, Intersection };

struct KeyPoint {
    KeyPointKind kind;
    long double x;
    long double y;
};

// The name kurvix-trace prints for a kind of point: zero, minimum, maximum,
// y-intercept, intersection.
std::string_view keyPointName(KeyPointKind kind);

// Its name in the window: 零点, 极小值, 极大值, y 轴截距, 交点.
std::string_view keyPointCaption(KeyPointKind kind);

// The points as a spreadsheet takes them, one a line: the caption, x and y
// with `separator`, tabs between them.
std::string keyPointsText(const std::vector<KeyPoint>& points, char separator);

// The curve's zeros, local minima and maxima and its y-intercept within the
// columns it was drawn at, each branch of a conic on its own, ordered by x.
//
// The values at the columns are scanned and each bracket refined in extended
// precision: a sign change between two neighbouring columns by bisection down
// to neighbouring representable numbers, where it is a zero only if the values
// shrink towards 0 as the bracket narrows (across a pole or a gap they do not);
// a column whose value is 0 is a zero; a column (or run of equal ones) above
// or below both neighbours by bisection on the sign of a central difference,
// an extremum only if the value found stays within what the neighbours allow
// (near a pole it does not). An extremum whose value is 0 next to its
// neighbours' (y = x^2 at 0) is a zero as well.
std::vector<KeyPoint> keyPoints(const CurveFormula& curve);

// Where the curve meets another, within the columns of the first that lie
// within those of the second: the zeros of their difference, found as above,
// each at the first curve's y.
std::vector<KeyPoint> intersections(const CurveFormula& curve, const CurveFormula& other);

}  // namespace kurvix
