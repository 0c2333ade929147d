// SPDX-License-Identifier: MIT
#include "plot/trigonometric_plotters.h"

namespace kurvix {

namespace {

// A row far below any window, for a tangent whose cosine is exactly 0.
constexpr std::int32_t kRowOfNoPoint = 1000000;

// t = (i*b)/u + c*pi.
Real argumentAt(const PlotFrame& frame, const Coefficients& k, double pi, std::int32_t i)
{
    Real t = i * Real(k.b);
    t /= frame.u();
    t += Real(k.c) * pi;
    return t;
}

// ((f(t) * ((-a)*u)) - u*d) + cy, with f(t) as computed, never stored.
template <typename Function>
void plotWave(const PlotFrame& frame, const Coefficients& k, Function f)
{
    const double pi = piAsDouble();
    frame.plotEachColumn([&](std::int32_t i) {
        Real row = f(argumentAt(frame, k, pi, i));
        row *= -Real(k.a) * frame.u();
        row -= frame.u() * k.d;
        row += frame.cy;
        return row;
    });
}

}  // namespace

void plotSine(const PlotFrame& frame, const Coefficients& k)
{
    plotWave(frame, k, [](Real t) { return sin(t); });
}

void plotCosine(const PlotFrame& frame, const Coefficients& k)
{
    plotWave(frame, k, [](Real t) { return cos(t); });
}

// Drawn as S/C from a stored cosine and a stored sine, each of its own
// evaluation of the argument, rather than through a tangent function.
void plotTangent(const PlotFrame& frame, const Coefficients& k)
{
    const double pi = piAsDouble();
    frame.plotEachColumn([&](std::int32_t i) {
        const double cosine = storeAsDouble(cos(argumentAt(frame, k, pi, i)));
        const double sine = storeAsDouble(sin(argumentAt(frame, k, pi, i)));
        if (cosine == 0.0)
            return Real(kRowOfNoPoint);
        Real row = -Real(k.a) * frame.u();
        row *= sine;
        row /= cosine;
        row -= frame.u() * k.d;
        row += frame.cy;
        return row;
    });
}

}  // namespace kurvix
