// SPDX-License-Identifier: MIT
#include "reading/curve_formula.h"

#include <algorithm>
#include <cmath>

#include "plot/real.h"

namespace kurvix {

namespace {

constexpr std::int32_t kHalfWidth = PlotFrame::kSweepHalfWidth;

// The row of a point measured from the centre's row, the plotter's terms in
// its order: y is -rowFromCentre / u. Starting from 0 rather than from cy
// keeps the digits of a value near 0.
class RowFromCentre {
public:
    RowFromCentre(const CurveFormula& curve, long double x)
        : k_(curve.coefficients), u_(curve.unitLength), offset_(Real(x) * u_)
    {
    }

    Real at(FunctionKind kind, std::size_t branch) const
    {
        switch (kind) {
        case FunctionKind::StraightLine: return line();
        case FunctionKind::Parabola: return parabola();
        case FunctionKind::ConicSection: return conic(branch == 0);
        case FunctionKind::Sine: return wave(sin(argument()));
        case FunctionKind::Cosine: return wave(cos(argument()));
        case FunctionKind::Tangent: return tangent();
        case FunctionKind::Cubic: return cubic();
        case FunctionKind::LogarithmBaseKnown: return logarithmBaseKnown();
        case FunctionKind::LogarithmArgumentKnown: return logarithmArgumentKnown();
        case FunctionKind::ExponentialBaseKnown: return exponential();
        case FunctionKind::PowerExponentKnown: return power();
        // A kind whose value is not written here yet has none to read.
        default: throw NoValue{};
        }
    }

    Real u() const { return u_; }

    // Where the plotter draws no point.
    struct NoValue {};

private:
    Real line() const
    {
        Real row = 0;
        row -= offset_ * k_.a;
        row -= u_ * k_.b;
        return row;
    }

    Real parabola() const
    {
        Real row = 0;
        row -= offset_ * k_.a * offset_ / u_;
        row -= offset_ * k_.b;
        row -= u_ * k_.c;
        return row;
    }

    Real cubic() const
    {
        Real row = 0;
        row -= offset_ * k_.a * offset_ * offset_ / u_ / u_;
        row -= offset_ * k_.b * offset_ / u_;
        row -= offset_ * k_.c;
        row -= u_ * k_.d;
        return row;
    }

    // The lower branch is the point below the centre on the screen.
    Real conic(bool lower) const
    {
        Real radicand = u_;
        radicand -= offset_ * offset_ / u_ / k_.a;
        radicand *= k_.b;
        const bool opensLeftAndRight = !(Real(k_.a) * k_.b > Real(0)) && k_.a > 0.0;
        const Real s = sqrt(opensLeftAndRight ? abs(radicand) : radicand);
        Real row = sqrt(u_);
        row *= lower ? s : -s;
        return row;
    }

    Real argument() const
    {
        Real t = offset_ * k_.b;
        t /= u_;
        t += Real(k_.c) * piAsDouble();
        return t;
    }

    Real wave(Real f) const
    {
        Real row = f;
        row *= -Real(k_.a) * u_;
        row -= u_ * k_.d;
        return row;
    }

    Real tangent() const
    {
        const double cosine = storeAsDouble(cos(argument()));
        const double sine = storeAsDouble(sin(argument()));
        if (cosine == 0.0)
            throw NoValue{};
        Real row = -Real(k_.a) * u_;
        row *= sine;
        row /= cosine;
        row -= u_ * k_.d;
        return row;
    }

    Real logarithmQuotient(double numerator, double denominator) const
    {
        Real row = 0;
        row -= Real(k_.a) * numerator / denominator * u_;
        row -= u_ * k_.d;
        return row;
    }

    Real logarithmBaseKnown() const
    {
        const double lnBase = storeAsDouble(ln(Real(k_.b)));
        Real argument = offset_ / u_;
        argument *= k_.c;
        return logarithmQuotient(storeAsDouble(ln(argument)), lnBase);
    }

    Real logarithmArgumentKnown() const
    {
        Real base = offset_ / u_;
        base *= k_.b;
        if (base == Real(1))
            throw NoValue{};
        const double lnBase = storeAsDouble(ln(base));
        return logarithmQuotient(storeAsDouble(ln(Real(k_.c))), lnBase);
    }

    Real scaledPower(Real e) const
    {
        Real row = 0;
        row -= e * (u_ * k_.a);
        row -= u_ * k_.d;
        return row;
    }

    Real exponential() const
    {
        Real exponent = ln(Real(k_.b));
        exponent *= offset_ * k_.c / u_;
        return scaledPower(exp(exponent));
    }

    // For b <= 0 the plotter draws offset i at x = -i/u.
    Real power() const
    {
        Real exponent = k_.b > 0.0 ? ln(offset_ * k_.b / u_) : ln(-Real(k_.b) * -offset_ / u_);
        exponent *= k_.c;
        return scaledPower(exp(exponent));
    }

    const Coefficients& k_;
    Real u_;
    Real offset_;
};

struct OffsetRun {
    std::int64_t first;
    std::int64_t last;
};

// Trunc of a column bound, held where it can no longer matter: far beyond any
// client area's columns.
std::int64_t boundTowardsZero(long double value)
{
    constexpr long double kFarBeyond = 0x1p40L;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -kFarBeyond, kFarBeyond)));
}

std::vector<OffsetRun> conicRuns(const CurveFormula& curve)
{
    const Coefficients& k = curve.coefficients;
    const long double reach = std::sqrt(std::fabs(static_cast<long double>(k.a))) * curve.unitLength;
    if (static_cast<long double>(k.a) * k.b > 0.0L)
        return {{boundTowardsZero(-reach) + 1, boundTowardsZero(reach)}};
    if (k.a > 0.0)
        return {{-kHalfWidth, boundTowardsZero(-reach)}, {boundTowardsZero(reach), kHalfWidth}};
    return {{-kHalfWidth, kHalfWidth}};
}

std::vector<OffsetRun> sweptOffsets(const CurveFormula& curve)
{
    const Coefficients& k = curve.coefficients;
    switch (curve.kind) {
    case FunctionKind::ConicSection: return conicRuns(curve);
    case FunctionKind::LogarithmBaseKnown: return {k.c > 0.0 ? OffsetRun{1, kHalfWidth} : OffsetRun{-kHalfWidth, -1}};
    case FunctionKind::LogarithmArgumentKnown:
        return {k.b > 0.0 ? OffsetRun{1, kHalfWidth} : OffsetRun{-kHalfWidth, -1}};
    case FunctionKind::PowerExponentKnown: return {{1, kHalfWidth}};
    default: return {{-kHalfWidth, kHalfWidth}};
    }
}

// The power with b <= 0 draws offset i in column cx - i, at x = -i/u.
bool mirrored(const CurveFormula& curve)
{
    return curve.kind == FunctionKind::PowerExponentKnown && !(curve.coefficients.b > 0.0);
}

}  // namespace

std::vector<CurveFormula> formulasOf(const CanvasCurves& curves)
{
    std::vector<CurveFormula> formulas;
    for (std::size_t n = 0; n < curves.size(); ++n) {
        const Curve& curve = curves[n];
        if (curve.points.empty() || curve.facts.kind >= kFunctionKinds.size())
            continue;
        const CurveFacts& facts = curve.facts;
        CurveFormula formula{kFunctionKinds[facts.kind].kind, facts.coefficients, facts.unitLength, facts.cx, facts.cy};
        // Points past the most kept are not known: the sweep is taken whole.
        if (!curve.pointsDropped) {
            const auto [lowest, highest] = std::ranges::minmax(curve.points, {}, &CurvePoint::offset);
            formula.firstOffset = lowest.offset;
            formula.lastOffset = highest.offset;
        }
        formulas.push_back(formula);
    }
    return formulas;
}

std::size_t branchCount(const CurveFormula& curve) { return curve.kind == FunctionKind::ConicSection ? 2 : 1; }

std::optional<long double> valueAt(const CurveFormula& curve, std::size_t branch, long double x)
{
    try {
        const RowFromCentre row(curve, x);
        return (-row.at(curve.kind, branch) / row.u()).value();
    } catch (const FloatError&) {
        return std::nullopt;
    } catch (const RowFromCentre::NoValue&) {
        return std::nullopt;
    }
}

std::vector<std::vector<long double>> drawnColumns(const CurveFormula& curve)
{
    std::vector<std::vector<long double>> runs;
    if (curve.unitLength == 0)
        return runs;
    const long double u = curve.unitLength;
    const long double sign = mirrored(curve) ? -1.0L : 1.0L;
    // Round(i + cx) lies within 0 .. 2cx - 1 only for offsets within a pixel of -cx .. cx.
    const auto reach = static_cast<std::int64_t>(std::ceil(curve.cx)) + 1;
    for (const OffsetRun& run : sweptOffsets(curve)) {
        std::vector<long double> columns;
        const std::int64_t first = std::max({run.first, -reach, std::int64_t{curve.firstOffset}});
        const std::int64_t last = std::min({run.last, reach, std::int64_t{curve.lastOffset}});
        for (std::int64_t i = first; i <= last; ++i) {
            // rint rounds half to even as the plotters' columns do (nearbyint
            // does too, but saves the unit's state for each call).
            const long double column = std::rint(sign * static_cast<long double>(i) + curve.cx);
            if (column >= 0.0L && column < 2.0L * curve.cx)
                columns.push_back(sign * static_cast<long double>(i) / u);
        }
        // Ascending offsets give ascending x, or descending when mirrored or
        // at a negative unit length.
        if (sign * u < 0.0L)
            std::ranges::reverse(columns);
        if (!columns.empty())
            runs.push_back(std::move(columns));
    }
    std::ranges::sort(runs, {}, [](const std::vector<long double>& run) { return run.front(); });
    return runs;
}

}  // namespace kurvix
