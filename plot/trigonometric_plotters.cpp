// SPDX-License-Identifier: MIT
#include "plot/trigonometric_plotters.h"

namespace kurvix {

namespace {

// A row far below any window, for a tangent whose cosine is exactly 0.
constexpr std::int32_t kRowOfNoPoint = 1000000;

// t = (i*b)/u + c*pi.
template <typename Number>
Number argumentAt(const BasicPlotFrame<Number>& frame, const Coefficients& k, double pi, std::int32_t i)
{
    Number t = i * Number(k.b);
    t /= frame.u();
    t += Number(k.c) * pi;
    return t;
}

// ((f(t) * ((-a)*u)) - u*d) + cy, with f(t) as computed, never stored.
template <typename Number, typename Function>
void plotWave(const BasicPlotFrame<Number>& frame, const Coefficients& k, Function f)
{
    const double pi = piAsDouble();
    frame.plotEachColumn([&](std::int32_t i) {
        Number row = f(argumentAt(frame, k, pi, i));
        row *= -Number(k.a) * frame.u();
        row -= frame.u() * k.d;
        row += frame.cy;
        return row;
    });
}

}  // namespace

template <typename Number>
void plotSine(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    plotWave(frame, k, [](Number t) { return sin(t); });
}

template <typename Number>
void plotCosine(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    plotWave(frame, k, [](Number t) { return cos(t); });
}

// Drawn as S/C from a stored cosine and a stored sine, each of its own
// evaluation of the argument, rather than through a tangent function.
template <typename Number>
void plotTangent(const BasicPlotFrame<Number>& frame, const Coefficients& k)
{
    const double pi = piAsDouble();
    frame.plotEachColumn([&](std::int32_t i) {
        const double cosine = storeAsDouble(cos(argumentAt(frame, k, pi, i)));
        const double sine = storeAsDouble(sin(argumentAt(frame, k, pi, i)));
        if (cosine == 0.0)
            return Number(kRowOfNoPoint);
        Number row = -Number(k.a) * frame.u();
        row *= sine;
        row /= cosine;
        row -= frame.u() * k.d;
        row += frame.cy;
        return row;
    });
}

template void plotSine(const PlotFrame&, const Coefficients&);
template void plotSine(const UncheckedPlotFrame&, const Coefficients&);
template void plotCosine(const PlotFrame&, const Coefficients&);
template void plotCosine(const UncheckedPlotFrame&, const Coefficients&);
template void plotTangent(const PlotFrame&, const Coefficients&);
template void plotTangent(const UncheckedPlotFrame&, const Coefficients&);

}  // namespace kurvix
