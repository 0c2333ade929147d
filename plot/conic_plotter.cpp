// SPDX-License-Identifier: MIT
#include "plot/conic_plotter.h"

#include <algorithm>
#include <limits>

namespace kurvix {

namespace {

constexpr std::int64_t kSmallestOffset = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLargestOffset = std::numeric_limits<std::int32_t>::max();


// A column bound: Trunc to 64 bits (which faults past that range), then held
// within one step beyond the 32-bit offsets. Keeping only its low 32 bits would
// pick an arbitrary range, often empty or a few columns around the centre;
// held at the end of the offsets, a bound that far out keeps the curve over
// every offset it has, so a vast ellipse shows its nearly flat top and bottom
// and a hyperbola whose vertices are out of reach draws nothing. The one step
// beyond lets the ellipse's +1 neither overflow nor pull such a bound back in.
template <typename Number>
std::int64_t columnBound(Number value)
{
    return std::clamp(truncToInt64(value), kSmallestOffset - 1, kLargestOffset + 1);
}

// (u - ((i*i)/u)/a) * b, with i*i a 32-bit product that wraps for |i| > 46340.
template <typename Number>
Number radicand(const BasicPlotFrame<Number>& frame, double a, double b, std::int32_t i)
{
    Number value = frame.u();
    value -= Number(wrappingMul(i, i)) / frame.u() / a;
    value *= b;
    return value;
}

// The height s of the curve over a column offset, in pixels divided by sqrt(u).
template <typename Number>
using HeightOf = Number (*)(const BasicPlotFrame<Number>&, const Coefficients&, std::int32_t);

template <typename Number>
Number heightOfConic(const BasicPlotFrame<Number>& frame, const Coefficients& k, std::int32_t i)
{
    return sqrt(radicand(frame, k.a, k.b, i));
}

// The hyperbola opening left and right takes the root of the magnitude, so its
// vertex columns, just inside the curve, still get a small height.
template <typename Number>
Number heightOfHyperbola(const BasicPlotFrame<Number>& frame, const Coefficients& k, std::int32_t i)
{
    return sqrt(abs(radicand(frame, k.a, k.b, i)));
}

// sqrt(u)*(+s or -s) + cy, with s computed afresh for each point.
template <typename Number>
Number rowOfPoint(const BasicPlotFrame<Number>& frame, const Coefficients& k, HeightOf<Number> heightOf,
                std::int32_t i, bool belowCentre)
{
    Number row = sqrt(frame.u());
    const Number s = heightOf(frame, k, i);
    row *= belowCentre ? s : -s;
    row += frame.cy;
    return row;
}

template <typename Number>
void plotColumnPair(const BasicPlotFrame<Number>& frame, const Coefficients& k, HeightOf<Number> heightOf,
                    std::int32_t i)
{
    const std::int32_t px = frame.column(i);
    frame.plot(px, rowOfPoint(frame, k, heightOf, i, true));
    frame.plot(px, rowOfPoint(frame, k, heightOf, i, false));
}

// Evaluates a column's two points, rounding included, for the faults they
// raise, without drawing them.
template <typename Number>
void checkColumnPair(const BasicPlotFrame<Number>& frame, const Coefficients& k, HeightOf<Number> heightOf,
                     std::int32_t i)
{
    roundToPixel(rowOfPoint(frame, k, heightOf, i, true));
    roundToPixel(rowOfPoint(frame, k, heightOf, i, false));
}

template <typename Number>
bool reachesSurface(const BasicPlotFrame<Number>& frame, std::int32_t i)
{
    const std::int64_t px = roundToInt64(Number(i) + frame.cx);
    return px >= 0 && px < frame.surface.clientWidth();
}

// The offsets first..last (within 32 bits) whose column lies on the surface.
template <typename Number>
void plotColumnsOnSurface(const BasicPlotFrame<Number>& frame, const Coefficients& k, HeightOf<Number> heightOf,
                          std::int32_t first, std::int32_t last)
{
    // Round(i + cx) is within 0..width-1 only for i within a pixel of -cx..width-cx.
    const std::int64_t leftmost = -truncToInt64(frame.cx) - 1;
    const std::int64_t rightmost = frame.surface.clientWidth() - truncToInt64(frame.cx) + 1;
    const auto from = static_cast<std::int32_t>(std::max<std::int64_t>(first, leftmost));
    const auto to = static_cast<std::int32_t>(std::min<std::int64_t>(last, rightmost));
    frame.forEachOffset(from, to, [&](std::int32_t i) {
        if (reachesSurface(frame, i))
            plotColumnPair(frame, k, heightOf, i);
    });
}

// Two points per column offset from first to last, ascending. A range too wide
// to sweep is drawn where it meets the surface, after its first column has been
// evaluated for the fault the whole sweep would stop on there.
template <typename Number>
void plotColumnPairs(const BasicPlotFrame<Number>& frame, const Coefficients& k, HeightOf<Number> heightOf,
                     std::int64_t first, std::int64_t last)
{
    first = std::max(first, kSmallestOffset);
    last = std::min(last, kLargestOffset);
    if (first > last)
        return;
    const auto from = static_cast<std::int32_t>(first);
    const auto to = static_cast<std::int32_t>(last);
    if (last - first < kWidestFullSweep) {
        frame.forEachOffset(from, to, [&](std::int32_t i) { plotColumnPair(frame, k, heightOf, i); });
        return;
    }
    if (!reachesSurface(frame, from))
        checkColumnPair(frame, k, heightOf, from);
    plotColumnsOnSurface(frame, k, heightOf, from, to);
}

// a*b > 0. The lower bound alone carries the +1, so the column
// -Trunc(sqrt|a|*u) is left out while its mirror is drawn.
template <typename Number>
void plotEllipse(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    const Number root = sqrt(abs(Number(k.a)));
    const std::int64_t first = columnBound(-root * frame.u()) + 1;
    const std::int64_t last = columnBound(root * frame.u());
    plotColumnPairs(frame, k, heightOfConic<Number>, first, last);
}

// a*b <= 0 and a > 0: the left half, then the right half, each from or to its
// vertex column.
template <typename Number>
void plotHyperbolaLeftRight(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    constexpr std::int32_t halfWidth = PlotFrame::kSweepHalfWidth;
    const Number root = sqrt(abs(Number(k.a)));
    const std::int64_t leftVertex = columnBound(-root * frame.u());
    if (leftVertex >= -halfWidth)
        plotColumnPairs(frame, k, heightOfHyperbola<Number>, -halfWidth, leftVertex);
    const std::int64_t rightVertex = columnBound(root * frame.u());
    if (rightVertex <= halfWidth)
        plotColumnPairs(frame, k, heightOfHyperbola<Number>, rightVertex, halfWidth);
}

}  // namespace

template <typename Number>
void plotConicSection(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    const Number product = Number(k.a) * k.b;
    if (product > Number(0))
        plotEllipse(frame, k);
    else if (k.a > 0.0)
        plotHyperbolaLeftRight(frame, k);
    else
        plotColumnPairs(frame, k, heightOfConic<Number>, -PlotFrame::kSweepHalfWidth,
                        PlotFrame::kSweepHalfWidth);
}

template void plotConicSection(const PlotFrame&, const Coefficients&);
template void plotConicSection(const UncheckedPlotFrame&, const Coefficients&);

}  // namespace kurvix
