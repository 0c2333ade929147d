// SPDX-License-Identifier: MIT
#include "plot/exponential_plotters.h"

namespace kurvix {

namespace {

struct OffsetRange {
    std::int32_t first;
    std::int32_t last;
};

// The logarithms sweep only the side of the centre where their argument can
// be positive; the column i = 0 is never drawn.
OffsetRange sideOfCentre(bool right)
{
    constexpr std::int32_t halfWidth = PlotFrame::kSweepHalfWidth;
    return right ? OffsetRange{1, halfWidth} : OffsetRange{-halfWidth, -1};
}

// (cy - ((a*numerator)/denominator)*u) - u*d, the two logarithms stored.
Real logarithmQuotientRow(const PlotFrame& frame, const Coefficients& k, double numerator,
                          double denominator)
{
    Real row = frame.cy;
    row -= Real(k.a) * numerator / denominator * frame.u();
    row -= frame.u() * k.d;
    return row;
}

// (cy - e*(u*a)) - u*d.
Real scaledPowerRow(const PlotFrame& frame, const Coefficients& k, Real e)
{
    Real row = frame.cy;
    row -= e * (frame.u() * k.a);
    row -= frame.u() * k.d;
    return row;
}

}  // namespace

void plotLogarithmBaseKnown(const PlotFrame& frame, const Coefficients& k)
{
    const OffsetRange side = sideOfCentre(k.c > 0.0);
    frame.plotColumns(side.first, side.last, [&](std::int32_t i) {
        const double lnBase = storeAsDouble(ln(Real(k.b)));
        Real argument = i / frame.u();
        argument *= k.c;
        const double lnArgument = storeAsDouble(ln(argument));
        return logarithmQuotientRow(frame, k, lnArgument, lnBase);
    });
}

// The column where the base (i/u)*b is exactly 1, before any rounding to a
// double, is skipped: its logarithm would be the divisor 0.
void plotLogarithmArgumentKnown(const PlotFrame& frame, const Coefficients& k)
{
    const OffsetRange side = sideOfCentre(k.b > 0.0);
    PlotFrame::forEachOffset(side.first, side.last, [&](std::int32_t i) {
        Real base = i / frame.u();
        base *= k.b;
        if (base == Real(1))
            return;
        const std::int32_t px = frame.column(i);
        const double lnBase = storeAsDouble(ln(base));
        const double lnArgument = storeAsDouble(ln(Real(k.c)));
        frame.plot(px, logarithmQuotientRow(frame, k, lnArgument, lnBase));
    });
}

void plotExponentialBaseKnown(const PlotFrame& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Real exponent = ln(Real(k.b));
        exponent *= i * Real(k.c) / frame.u();
        return scaledPowerRow(frame, k, exp(exponent));
    });
}

// For b <= 0 the columns are mirrored to the left of the centre, so that the
// base b*x stays positive.
void plotPowerExponentKnown(const PlotFrame& frame, const Coefficients& k)
{
    PlotFrame::forEachOffset(1, PlotFrame::kSweepHalfWidth, [&](std::int32_t i) {
        std::int32_t px = 0;
        Real exponent;
        if (k.b > 0.0) {
            px = frame.column(i);
            exponent = ln(i * Real(k.b) / frame.u());
        } else {
            px = roundToPixel(Real(frame.cx) - i);
            exponent = ln(-Real(k.b) * i / frame.u());
        }
        exponent *= k.c;
        frame.plot(px, scaledPowerRow(frame, k, exp(exponent)));
    });
}

}  // namespace kurvix
