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
template <typename Number>
Number logarithmQuotientRow(const BasicPlotFrame<Number>& frame, const Coefficients& k, double numerator,
                          double denominator)
{
    Number row = frame.cy;
    row -= Number(k.a) * numerator / denominator * frame.u();
    row -= frame.u() * k.d;
    return row;
}

// (cy - e*(u*a)) - u*d.
template <typename Number>
Number scaledPowerRow(const BasicPlotFrame<Number>& frame, const Coefficients& k, Number e)
{
    Number row = frame.cy;
    row -= e * (frame.u() * k.a);
    row -= frame.u() * k.d;
    return row;
}

}  // namespace

template <typename Number>
void plotLogarithmBaseKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    const OffsetRange side = sideOfCentre(k.c > 0.0);
    frame.plotColumns(side.first, side.last, [&](std::int32_t i) {
        const double lnBase = storeAsDouble(ln(Number(k.b)));
        Number argument = i / frame.u();
        argument *= k.c;
        const double lnArgument = storeAsDouble(ln(argument));
        return logarithmQuotientRow(frame, k, lnArgument, lnBase);
    });
}

// The column where the base (i/u)*b is exactly 1, before any rounding to a
// double, is skipped: its logarithm would be the divisor 0.
template <typename Number>
void plotLogarithmArgumentKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    const OffsetRange side = sideOfCentre(k.b > 0.0);
    frame.forEachOffset(side.first, side.last, [&](std::int32_t i) {
        Number base = i / frame.u();
        base *= k.b;
        if (base == Number(1))
            return;
        const std::int32_t px = frame.column(i);
        const double lnBase = storeAsDouble(ln(base));
        const double lnArgument = storeAsDouble(ln(Number(k.c)));
        frame.plot(px, logarithmQuotientRow(frame, k, lnArgument, lnBase));
    });
}

template <typename Number>
void plotExponentialBaseKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    frame.plotEachColumn([&](std::int32_t i) {
        Number exponent = ln(Number(k.b));
        exponent *= i * Number(k.c) / frame.u();
        return scaledPowerRow(frame, k, exp(exponent));
    });
}

// For b <= 0 the columns are mirrored to the left of the centre, so that the
// base b*x stays positive.
template <typename Number>
void plotPowerExponentKnown(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    frame.forEachOffset(1, PlotFrame::kSweepHalfWidth, [&](std::int32_t i) {
        std::int32_t px = 0;
        Number exponent(0);
        if (k.b > 0.0) {
            px = frame.column(i);
            exponent = ln(i * Number(k.b) / frame.u());
        } else {
            px = roundToPixel(Number(frame.cx) - i);
            exponent = ln(-Number(k.b) * i / frame.u());
        }
        exponent *= k.c;
        frame.plot(px, scaledPowerRow(frame, k, exp(exponent)));
    });
}

template void plotLogarithmBaseKnown(const PlotFrame&, const Coefficients&);
template void plotLogarithmBaseKnown(const UncheckedPlotFrame&, const Coefficients&);
template void plotLogarithmArgumentKnown(const PlotFrame&, const Coefficients&);
template void plotLogarithmArgumentKnown(const UncheckedPlotFrame&, const Coefficients&);
template void plotExponentialBaseKnown(const PlotFrame&, const Coefficients&);
template void plotExponentialBaseKnown(const UncheckedPlotFrame&, const Coefficients&);
template void plotPowerExponentKnown(const PlotFrame&, const Coefficients&);
template void plotPowerExponentKnown(const UncheckedPlotFrame&, const Coefficients&);

}  // namespace kurvix
