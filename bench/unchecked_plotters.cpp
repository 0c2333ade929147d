// SPDX-License-Identifier: MIT
#include "bench/unchecked_plotters.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "plot/x87_instructions.h"

namespace kurvix::bench {

namespace {

using Ld = long double;

// fistp rounds to nearest by itself.
std::int32_t pixelOf(Ld x) { return low32(x87::storeInt64(x)); }

// Surface, centre and scale shared by the plotters, which work in pixels: i is a column offset
// from the centre, x is i / u, and a value y lies at row cy - y * u because rows grow downwards.
struct PlainFrame {
    Surface& surface;
    double cx;
    double cy;
    Ld u;

    std::int32_t column(std::int32_t i) const { return pixelOf(i + Ld(cx)); }
    void plot(std::int32_t px, Ld row) const { surface.setPixel(px, pixelOf(row), Color::Red); }

    // Both ends are included, and first above last draws nothing. rowOf returns the row unrounded,
    // since plot does the rounding.
    template <typename RowOf>
    void plotColumns(std::int32_t first, std::int32_t last, RowOf rowOf) const
    {
        for (std::int32_t i = first; i <= last; ++i) {
            const std::int32_t px = column(i);
            plot(px, rowOf(i));
        }
    }
};

constexpr std::int32_t kHalfWidth = PlotFrame::kSweepHalfWidth;

// As x is i / u, the scale cancels out of the slope term. With u = 20, a = 1 and b = -3, offset 20
// gives cy - 20 + 60: 40 pixels below the centre, y = -2.
void plotLine(const PlainFrame& f, const Coefficients& k)
{
    f.plotColumns(-kHalfWidth, kHalfWidth, [&](std::int32_t i) {
        Ld row = f.cy;
        row -= i * Ld(k.a);
        row -= f.u * k.b;
        return row;
    });
}

void plotParabola(const PlainFrame& f, const Coefficients& k)
{
    f.plotColumns(-kHalfWidth, kHalfWidth, [&](std::int32_t i) {
        Ld row = f.cy;
        // x² * u leaves i² / u. The long double between the two i keeps their product out of
        // 32-bit integer arithmetic.
        row -= i * Ld(k.a) * i / f.u;
        row -= i * Ld(k.b);
        row -= f.u * k.c;
        return row;
    });
}

void plotCubic(const PlainFrame& f, const Coefficients& k)
{
    f.plotColumns(-kHalfWidth, kHalfWidth, [&](std::int32_t i) {
        Ld row = f.cy;
        row -= i * Ld(k.a) * i * i / f.u / f.u;
        row -= i * Ld(k.b) * i / f.u;
        row -= i * Ld(k.c);
        row -= f.u * k.d;
        return row;
    });
}

// The conic's height over column offset i; the hyperbola opening left and
// right takes the root of the magnitude.
Ld conicHeight(const PlainFrame& f, const Coefficients& k, std::int32_t i, bool ofMagnitude)
{
    // Solves x²/a + y²/b = 1 for y, leaving a factor sqrt(u) to plotConicColumns. For a = 16, b =
    // 25, u = 20 and i = 0 the radicand is 500, and sqrt(20) * sqrt(500) = 100 pixels, or 5 units.
    Ld radicand = f.u;
    radicand -= Ld(wrappingMul(i, i)) / f.u / k.a;
    radicand *= k.b;
    return std::sqrt(ofMagnitude ? std::fabs(radicand) : radicand);
}

void plotConicColumns(const PlainFrame& f, const Coefficients& k, std::int64_t first,
                      std::int64_t last, bool ofMagnitude)
{
    for (auto i = static_cast<std::int32_t>(first); i <= last; ++i) {
        const std::int32_t px = f.column(i);
        for (const bool below : {true, false}) {
            Ld row = std::sqrt(f.u);
            // Worked out for each half, not once a column: the timing has to contain the same
            // operations as the plotters.
            const Ld s = conicHeight(f, k, i, ofMagnitude);
            row *= below ? s : -s;
            row += f.cy;
            f.plot(px, row);
        }
    }
}

// Cuts toward zero before the store, which would round to nearest: 28.7 gives 28, not 29.
std::int64_t truncated(Ld x) { return x87::storeInt64(std::trunc(x)); }

void plotConic(const PlainFrame& f, const Coefficients& k)
{
    const Ld root = std::sqrt(std::fabs(Ld(k.a)));
    if (Ld(k.a) * k.b > 0) {
        // With positive a and b the curve ends sqrt(a) from the centre: a = 16 and u = 20 give
        // offsets -79 to 80.
        plotConicColumns(f, k, truncated(-root * f.u) + 1, truncated(root * f.u), false);
    } else if (k.a > 0.0) {
        // Truncation moves a vertex toward the centre, where the radicand can turn negative: a =
        // 2, b = -25 and u = 20 put it at 28.28, and offset 28 gives -25 * (20 - 19.6) = -10.
        // Taking the magnitude keeps the root from being NaN.
        const std::int64_t leftVertex = truncated(-root * f.u);
        if (leftVertex >= -kHalfWidth)
            plotConicColumns(f, k, -kHalfWidth, leftVertex, true);
        const std::int64_t rightVertex = truncated(root * f.u);
        // Compared in 64 bits, before plotConicColumns narrows the first offset to 32.
        if (rightVertex <= kHalfWidth)
            plotConicColumns(f, k, rightVertex, kHalfWidth, true);
    } else {
        plotConicColumns(f, k, -kHalfWidth, kHalfWidth, false);
    }
}

// The angle b * x + c * pi: c counts multiples of pi, so 0.1666666667 shifts by about 30 degrees.
Ld argumentAt(const PlainFrame& f, const Coefficients& k, double pi, std::int32_t i)
{
    Ld t = i * Ld(k.b);
    t /= f.u;
    t += Ld(k.c) * pi;
    return t;
}

template <Ld (*wave)(Ld)>
void plotWave(const PlainFrame& f, const Coefficients& k)
{
    const double pi = piAsDouble();
    f.plotColumns(-kHalfWidth, kHalfWidth, [&](std::int32_t i) {
        Ld row = wave(argumentAt(f, k, pi, i));
        row *= -Ld(k.a) * f.u;
        row -= f.u * k.d;
        row += f.cy;
        return row;
    });
}

void plotTangent(const PlainFrame& f, const Coefficients& k)
{
    const double pi = piAsDouble();
    f.plotColumns(-kHalfWidth, kHalfWidth, [&](std::int32_t i) {
        const auto cosine = static_cast<double>(x87::cos(argumentAt(f, k, pi, i)));
        const auto sine = static_cast<double>(x87::sin(argumentAt(f, k, pi, i)));
        // There is no quotient here, so a row far below the centre stands for it. It is an Ld
        // because both returns of the lambda must have one type.
        if (cosine == 0.0)
            return Ld(1000000);
        Ld row = -Ld(k.a) * f.u;
        row *= sine;
        row /= cosine;
        row -= f.u * k.d;
        row += f.cy;
        return row;
    });
}

Ld logarithmQuotientRow(const PlainFrame& f, const Coefficients& k, double numerator,
                        double denominator)
{
    Ld row = f.cy;
    row -= Ld(k.a) * numerator / denominator * f.u;
    row -= f.u * k.d;
    return row;
}

Ld scaledPowerRow(const PlainFrame& f, const Coefficients& k, Ld e)
{
    Ld row = f.cy;
    row -= e * (f.u * k.a);
    row -= f.u * k.d;
    return row;
}

void plotLogarithmBaseKnown(const PlainFrame& f, const Coefficients& k)
{
    // The logarithm needs c * x above zero, which holds on one side of the centre; offset 0 is
    // left out of both.
    const bool right = k.c > 0.0;
    f.plotColumns(right ? 1 : -kHalfWidth, right ? kHalfWidth : -1, [&](std::int32_t i) {
        const auto lnBase = static_cast<double>(x87::ln(Ld(k.b)));
        Ld argument = i / f.u;
        argument *= k.c;
        const auto lnArgument = static_cast<double>(x87::ln(argument));
        return logarithmQuotientRow(f, k, lnArgument, lnBase);
    });
}

void plotLogarithmArgumentKnown(const PlainFrame& f, const Coefficients& k)
{
    const bool right = k.b > 0.0;
    for (std::int32_t i = right ? 1 : -kHalfWidth; i <= (right ? kHalfWidth : -1); ++i) {
        Ld base = i / f.u;
        base *= k.b;
        // Base 1 has logarithm 0 and would be a zero divisor, as at i = 20 for b = 1 and u = 20.
        // plotColumns cannot skip a column, hence the separate loop.
        if (base == 1)
            continue;
        const std::int32_t px = f.column(i);
        const auto lnBase = static_cast<double>(x87::ln(base));
        const auto lnArgument = static_cast<double>(x87::ln(Ld(k.c)));
        f.plot(px, logarithmQuotientRow(f, k, lnArgument, lnBase));
    }
}

void plotExponentialBaseKnown(const PlainFrame& f, const Coefficients& k)
{
    f.plotColumns(-kHalfWidth, kHalfWidth, [&](std::int32_t i) {
        // b^(c * x) is taken as exp(ln(b) * c * x): b = 3, c = 1 and x = 2 give 9.
        Ld exponent = x87::ln(Ld(k.b));
        exponent *= i * Ld(k.c) / f.u;
        return scaledPowerRow(f, k, x87::exp(exponent));
    });
}

void plotPowerExponentKnown(const PlainFrame& f, const Coefficients& k)
{
    // i is the distance from the centre, walked to the right for positive b and to the left
    // otherwise, so that b * x stays positive for the logarithm. With b = -2 and u = 20, i = 10 is
    // x = -0.5 and the base is 1.
    for (std::int32_t i = 1; i <= kHalfWidth; ++i) {
        std::int32_t px = 0;
        Ld exponent = 0;
        if (k.b > 0.0) {
            px = f.column(i);
            exponent = x87::ln(i * Ld(k.b) / f.u);
        } else {
            px = pixelOf(Ld(f.cx) - i);
            exponent = x87::ln(-Ld(k.b) * i / f.u);
        }
        exponent *= k.c;
        f.plot(px, scaledPowerRow(f, k, x87::exp(exponent)));
    }
}

using UncheckedPlotter = void (*)(const PlainFrame&, const Coefficients&);

struct UncheckedKind {
    FunctionKind kind;
    UncheckedPlotter plotter;
};

constexpr std::array<UncheckedKind, kFunctionKinds.size()> kUncheckedPlotters = {{
    {FunctionKind::StraightLine, plotLine},
    {FunctionKind::Parabola, plotParabola},
    {FunctionKind::ConicSection, plotConic},
    {FunctionKind::Sine, plotWave<x87::sin>},
    {FunctionKind::Cosine, plotWave<x87::cos>},
    {FunctionKind::Tangent, plotTangent},
    {FunctionKind::Cubic, plotCubic},
    {FunctionKind::LogarithmBaseKnown, plotLogarithmBaseKnown},
    {FunctionKind::LogarithmArgumentKnown, plotLogarithmArgumentKnown},
    {FunctionKind::ExponentialBaseKnown, plotExponentialBaseKnown},
    {FunctionKind::PowerExponentKnown, plotPowerExponentKnown},
}};

static_assert(hasOneRowPerKindInOrder(kUncheckedPlotters), "kUncheckedPlotters is indexed by FunctionKind");

}  // namespace

void plotUnchecked(FunctionKind kind, Surface& surface, std::int32_t unitLength,
                   const Coefficients& k)
{
    // Halving as long double keeps the half of an odd side: 633 gives 316.5.
    const PlainFrame frame{surface, static_cast<double>(Ld(surface.clientWidth()) / 2),
                           static_cast<double>(Ld(surface.clientHeight()) / 2), Ld(unitLength)};
    kUncheckedPlotters[static_cast<std::size_t>(kind)].plotter(frame, k);
}

}  // namespace kurvix::bench
