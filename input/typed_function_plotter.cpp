// SPDX-License-Identifier: MIT
#include <cstdint>
#include <limits>
#include <optional>

#include "input/typed_function.h"

namespace kurvix {

namespace {

// Plots a typed function in red, one column per offset from the centre. Each offset is divided by
// the frame's u to give x, the function is evaluated in extended precision, and y is scaled back
// to a row in the frame's own number type. The two overloads let one template serve both number
// types. A missing value or row skips that offset alone, but a fault in the division for x is not
// caught here.
long double extended(Real value) { return value.value(); }
long double extended(long double value) { return value; }

// Round(cy - y*u), or nothing where that faults or leaves the 32-bit range:
// such a row is left out rather than narrowed, as no window reaches it.
template <typename Number>
std::optional<std::int32_t> rowOf(const BasicPlotFrame<Number>& frame, long double y)
{
    std::int64_t row = 0;
    try {
        // With cy = 200, u = 50 and y = 1.5, t is 75 and r is 125: a larger y gives a smaller row.
        const Number t = Number(y) * frame.u();
        Number r = frame.cy;
        r -= t;
        row = roundToInt64(r);
    } catch (const FloatError&) {
        return std::nullopt;
    }
    if (row < std::numeric_limits<std::int32_t>::min() || row > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(row);
}

}  // namespace

template <typename Number>
void plotTypedFunction(const BasicPlotFrame<Number>& frame, const TypedFunction& function,
                       const Coefficients& parameters)
{
    constexpr std::int32_t halfWidth = BasicPlotFrame<Number>::kSweepHalfWidth;
    frame.forEachOffset(-halfWidth, halfWidth, [&](std::int32_t i) {
        Number x = i;
        x /= frame.u();
        const std::optional<long double> y = function.valueAt(extended(x), parameters);
        if (!y)
            return;
        const std::optional<std::int32_t> row = rowOf(frame, *y);
        if (row)
            frame.surface.setPixel(frame.column(i), *row, Color::Red);
    });
}

// The template body lives in this source file, so other files can link only to the frame types
// instantiated here.
template void plotTypedFunction(const PlotFrame&, const TypedFunction&, const Coefficients&);
template void plotTypedFunction(const UncheckedPlotFrame&, const TypedFunction&, const Coefficients&);

}  // namespace kurvix
