// SPDX-License-Identifier: MIT
#include "reading/key_points.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "reading/number_text.h"

namespace kurvix {

namespace {

using Function = std::function<std::optional<long double>(long double)>;

// Bisection halves a bracket; bracketing 0 or a range of magnitudes it
// narrows by magnitude first, so it reaches neighbouring numbers in under 400
// steps wherever the root lies (64 a binade, 15 across the exponents, 257
// down from 0 to the smallest denormal). This bound is never met; it only
// keeps a loop over floating-point numbers visibly finite.
constexpr int kMostSteps = 1000;
// A sign change is a zero when the values at the narrowed bracket are this
// small beside those at the columns; at a pole they grow, at a jump they stay.
constexpr long double kShrinkOfAZero = 0x1p-20L;
// An extremum touches the axis when its value is this small beside its
// neighbours'.
constexpr long double kTouchOfAZero = 0x1p-40L;
// The central difference's half width, relative to the bracket's scale: about
// the cube root of the precision, where its rounding and its bias balance.
constexpr long double kDifferenceWidth = 0x1p-21L;
// An extremum's x is rounded to at most this many more decimal places than
// the columns' spacing has.
constexpr int kExtremumPlaces = 15;

// A number strictly between a and b, 0 first when they lie on both sides of
// it, the geometric mean when their magnitudes lie far apart.
long double between(long double a, long double b)
{
    if ((a < 0.0L && b > 0.0L) || (a > 0.0L && b < 0.0L))
        return 0.0L;
    const long double small = std::min(std::fabs(a), std::fabs(b));
    const long double large = std::max(std::fabs(a), std::fabs(b));
    const long double sign = a + b < 0.0L ? -1.0L : 1.0L;
    if (small == 0.0L)
        return sign * large * 0x1p-64L;
    if (large > 4.0L * small)
        return sign * std::sqrt(small) * std::sqrt(large);
    return a + (b - a) / 2.0L;
}

bool strictlyBetween(long double m, long double a, long double b)
{
    return m > std::min(a, b) && m < std::max(a, b);
}

struct Sample {
    long double x;
    long double y;
};

// The root of f between two samples of opposite signs, or nothing across a
// pole or a gap.
std::optional<long double> refinedZero(const Function& f, Sample a, Sample b)
{
    const long double atColumns = std::min(std::fabs(a.y), std::fabs(b.y));
    for (int step = 0; step < kMostSteps; ++step) {
        const long double m = between(a.x, b.x);
        if (!strictlyBetween(m, a.x, b.x))
            break;
        const std::optional<long double> y = f(m);
        if (!y)
            return std::nullopt;
        if (*y == 0.0L)
            return m;
        (std::signbit(*y) == std::signbit(a.y) ? a : b) = Sample{m, *y};
    }
    const Sample& nearer = std::fabs(a.y) <= std::fabs(b.y) ? a : b;
    if (!(std::fabs(nearer.y) <= kShrinkOfAZero * atColumns))
        return std::nullopt;
    return nearer.x;
}

// Equal values at neighbouring columns, from first to last.
struct Level {
    std::size_t first;
    std::size_t last;
    long double y;
};

struct Extremum {
    long double x;
    long double y;
    bool touchesAxis;
};

// 10^exponent by exact multiplications (10^27 and below are exact) and, for a
// negative exponent, one division: the libraries' pow and log10 differ in the
// last bit from machine to machine, and a reading must not.
long double powerOfTen(int exponent)
{
    long double power = 1.0L;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i)
        power *= 10.0L;
    return exponent < 0 ? 1.0L / power : power;
}

// The exponent of the largest power of ten not above a column spacing, 1/u
// for a unit length u of at most 2^31.
int decimalExponentOf(long double spacing)
{
    int exponent = 0;
    while (exponent > -12 && powerOfTen(exponent) > spacing)
        --exponent;
    while (exponent < 12 && powerOfTen(exponent + 1) <= spacing)
        ++exponent;
    return exponent;
}

// Where f is as flat as at an extremum, the central difference finds x only
// to within its rounding. Within that reach, the x with the fewest decimals
// whose value is as extreme is as good an answer, and the one a person
// expects (0 rather than -3e-12 for the top of a circle).
Sample simplestAsExtreme(const Function& f, Sample found, long double width, long double spacing, bool maximum)
{
    const std::optional<long double> left = f(found.x - width);
    const std::optional<long double> right = f(found.x + width);
    if (!left || !right)
        return found;
    // The central difference's rounding over its slope, the second difference.
    const long double curvature = std::fabs(*left + *right - 2.0L * found.y);
    const long double rounding = 8.0L * std::numeric_limits<long double>::epsilon() *
                                 std::max({std::fabs(found.y), std::fabs(*left), std::fabs(*right)});
    const long double reach = curvature > 0.0L ? rounding * width / curvature : spacing;
    const int spacingExponent = decimalExponentOf(spacing);
    for (int place = 0; place <= kExtremumPlaces; ++place) {
        const long double quantum = powerOfTen(spacingExponent - place);
        const long double x = std::nearbyint(found.x / quantum) * quantum;
        if (std::fabs(x - found.x) > reach)
            continue;
        const std::optional<long double> y = f(x);
        if (y && (maximum ? *y >= found.y : *y <= found.y))
            return {x, *y};
    }
    return found;
}

// The extremum of f between the columns around a level higher (or lower)
// than both its neighbours, where f's central difference changes sign.
std::optional<Extremum> refinedExtremum(const Function& f, Sample atLevel, Sample before, Sample after,
                                        bool maximum)
{
    const long double width =
        std::max({std::fabs(before.x), std::fabs(after.x), after.x - before.x}) * kDifferenceWidth;
    const auto rising = [&](long double x) -> std::optional<bool> {
        const std::optional<long double> left = f(x - width);
        const std::optional<long double> right = f(x + width);
        if (!left || !right)
            return std::nullopt;
        return maximum ? *right > *left : *right < *left;
    };
    long double a = before.x;
    long double b = after.x;
    for (int step = 0; step < kMostSteps; ++step) {
        const long double m = a + (b - a) / 2.0L;
        if (!strictlyBetween(m, a, b))
            break;
        const std::optional<bool> towardsIt = rising(m);
        if (!towardsIt)
            return std::nullopt;
        (*towardsIt ? a : b) = m;
    }
    const std::optional<long double> y = f(a);
    if (!y)
        return std::nullopt;
    // Beyond the level by more than it lies beyond its neighbours is a pole,
    // and so is falling short of it by more than rounding.
    const long double beyond = maximum ? *y - atLevel.y : atLevel.y - *y;
    const long double allowed = std::max(std::fabs(atLevel.y - before.y), std::fabs(atLevel.y - after.y));
    if (beyond > allowed || -beyond > kTouchOfAZero * (std::fabs(atLevel.y) + allowed))
        return std::nullopt;
    const Sample found = beyond < 0.0L ? atLevel : simplestAsExtreme(f, Sample{a, *y}, width, after.x - before.x, maximum);
    const long double neighbours = std::max(std::fabs(before.y), std::fabs(after.y));
    return Extremum{found.x, found.y, std::fabs(found.y) <= kTouchOfAZero * neighbours};
}

// f's values at the columns, in stretches where it has one at each column.
std::vector<std::vector<Sample>> definedStretches(const Function& f, const std::vector<long double>& columns)
{
    std::vector<std::vector<Sample>> stretches(1);
    for (const long double x : columns) {
        if (const std::optional<long double> y = f(x))
            stretches.back().push_back({x, *y});
        else if (!stretches.back().empty())
            stretches.emplace_back();
    }
    return stretches;
}

std::vector<Level> levelsOf(const std::vector<Sample>& samples)
{
    std::vector<Level> levels;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!levels.empty() && levels.back().y == samples[i].y)
            levels.back().last = i;
        else
            levels.push_back({i, i, samples[i].y});
    }
    return levels;
}

class Scan {
public:
    explicit Scan(const Function& f) : f_(f) {}

    void zerosAndExtrema(const std::vector<Sample>& samples, bool withExtrema)
    {
        const std::vector<Level> levels = levelsOf(samples);
        for (std::size_t n = 0; n < levels.size(); ++n) {
            const Level& level = levels[n];
            if (level.y == 0.0L && level.first == level.last)
                add(KeyPointKind::Zero, samples[level.first].x, 0.0L);
            if (n + 1 < levels.size() && level.y != 0.0L && levels[n + 1].y != 0.0L &&
                std::signbit(level.y) != std::signbit(levels[n + 1].y)) {
                const Sample& a = samples[level.last];
                const Sample& b = samples[levels[n + 1].first];
                if (const std::optional<long double> x = refinedZero(f_, a, b))
                    add(KeyPointKind::Zero, *x, 0.0L);
            }
            if (n > 0 && n + 1 < levels.size())
                extremumAt(samples, levels[n - 1], level, levels[n + 1], withExtrema);
        }
    }

    std::vector<KeyPoint>& points() { return points_; }

private:
    void extremumAt(const std::vector<Sample>& samples, const Level& previous, const Level& level,
                    const Level& next, bool withExtrema)
    {
        const bool maximum = level.y > previous.y && level.y > next.y;
        const bool minimum = level.y < previous.y && level.y < next.y;
        if (!maximum && !minimum)
            return;
        const Sample& before = samples[previous.last];
        const Sample& after = samples[next.first];
        const std::optional<Extremum> found = refinedExtremum(f_, samples[level.first], before, after, maximum);
        if (!found)
            return;
        if (withExtrema)
            add(maximum ? KeyPointKind::Maximum : KeyPointKind::Minimum, found->x,
                found->touchesAxis ? 0.0L : found->y);
        const bool zeroFound = level.y == 0.0L && level.first == level.last;
        if (found->touchesAxis && !zeroFound)
            add(KeyPointKind::Zero, found->x, 0.0L);
    }

    void add(KeyPointKind kind, long double x, long double y) { points_.push_back({kind, x, y}); }

    const Function& f_;
    std::vector<KeyPoint> points_;
};

// By x; a point found twice (where a conic's branches meet) listed once.
void sortByX(std::vector<KeyPoint>& points)
{
    std::ranges::stable_sort(points, {}, &KeyPoint::x);
    const auto same = [](const KeyPoint& p, const KeyPoint& q) {
        return p.kind == q.kind && p.x == q.x && p.y == q.y;
    };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
}

}  // namespace

std::string_view keyPointName(KeyPointKind kind)
{
    switch (kind) {
    case KeyPointKind::Zero: return "zero";
    case KeyPointKind::Minimum: return "minimum";
    case KeyPointKind::Maximum: return "maximum";
    case KeyPointKind::YIntercept: return "y-intercept";
    case KeyPointKind::Intersection: return "intersection";
    }
    return "";
}

std::string_view keyPointCaption(KeyPointKind kind)
{
    switch (kind) {
    case KeyPointKind::Zero: return "零点";
    case KeyPointKind::Minimum: return "极小值";
    case KeyPointKind::Maximum: return "极大值";
    case KeyPointKind::YIntercept: return "y 轴截距";
    case KeyPointKind::Intersection: return "交点";
    }
    return "";
}

std::string keyPointsText(const std::vector<KeyPoint>& points, char separator)
{
    std::string text;
    for (const KeyPoint& point : points)
        text += std::string(keyPointCaption(point.kind)) + "\t" + readingText(point.x, separator) + "\t" +
                readingText(point.y, separator) + "\n";
    return text;
}

std::vector<KeyPoint> keyPoints(const CurveFormula& curve)
{
    std::vector<KeyPoint> points;
    const std::vector<std::vector<long double>> runs = drawnColumns(curve);
    for (std::size_t branch = 0; branch < branchCount(curve); ++branch) {
        const Function f = [&](long double x) { return valueAt(curve, branch, x); };
        Scan scan(f);
        for (const std::vector<long double>& run : runs) {
            for (const std::vector<Sample>& stretch : definedStretches(f, run))
                scan.zerosAndExtrema(stretch, true);
            if (run.front() <= 0.0L && run.back() >= 0.0L)
                if (const std::optional<long double> y = f(0.0L))
                    scan.points().push_back({KeyPointKind::YIntercept, 0.0L, *y});
        }
        points.insert(points.end(), scan.points().begin(), scan.points().end());
    }
    for (KeyPoint& point : points)
        if (point.kind == KeyPointKind::Zero)
            point.y = 0.0L;
    sortByX(points);
    return points;
}

std::vector<KeyPoint> intersections(const CurveFormula& curve, const CurveFormula& other)
{
    const std::vector<std::vector<long double>> runs = drawnColumns(curve);
    const std::vector<std::vector<long double>> otherRuns = drawnColumns(other);
    const auto withinOther = [&](long double x) {
        return std::ranges::any_of(otherRuns, [&](const auto& run) { return x >= run.front() && x <= run.back(); });
    };
    std::vector<KeyPoint> points;
    for (std::size_t branch = 0; branch < branchCount(curve); ++branch) {
        for (std::size_t otherBranch = 0; otherBranch < branchCount(other); ++otherBranch) {
            const Function difference = [&](long double x) -> std::optional<long double> {
                const std::optional<long double> y = valueAt(curve, branch, x);
                const std::optional<long double> otherY = valueAt(other, otherBranch, x);
                if (!y || !otherY || !std::isfinite(*y - *otherY))
                    return std::nullopt;
                return *y - *otherY;
            };
            Scan scan(difference);
            for (const std::vector<long double>& run : runs) {
                std::vector<long double> shared;
                std::ranges::copy_if(run, std::back_inserter(shared), withinOther);
                for (const std::vector<Sample>& stretch : definedStretches(difference, shared))
                    scan.zerosAndExtrema(stretch, false);
            }
            for (const KeyPoint& zero : scan.points())
                if (const std::optional<long double> y = valueAt(curve, branch, zero.x))
                    points.push_back({KeyPointKind::Intersection, zero.x, *y});
        }
    }
    sortByX(points);
    return points;
}

}  // namespace kurvix
