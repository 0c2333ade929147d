// SPDX-License-Identifier: MIT
#pragma once

// The arithmetic of a typed function's operations beyond + - * /, on checked
// extended values: a fault raises FloatError as every operation of Real does,
// and std::nullopt is a value the function does not have there. Both leave
// the point out; only the plot command's own steps end it.

#include <cmath>
#include <cstdint>
#include <optional>

#include "plot/real.h"

namespace kurvix::typed {

inline bool isWhole(Real v) { return std::floor(v.value()) == v.value(); }

// A whole exponent up to this size is a product of the base with itself.
inline constexpr long double kLargestRepeatedExponent = 64.0L;

// r = p, then |q| - 1 times r = r*p; 1/r for q < 0.
inline Real repeatedProduct(Real p, Real q)
{
    const auto times = static_cast<std::int32_t>(std::fabs(q.value()));
    Real r = p;
    for (std::int32_t k = 1; k < times; ++k)
        r *= p;
    return q.value() < 0.0L ? Real(1.0L) / r : r;
}

inline std::optional<Real> power(Real p, Real q)
{
    if (isWhole(q) && std::fabs(q.value()) <= kLargestRepeatedExponent) {
        if (q.value() == 0.0L)
            return Real(1.0L);
        return repeatedProduct(p, q);
    }
    if (p.value() > 0.0L)
        return exp(q * ln(p));
    if (p.value() == 0.0L) {
        if (q.value() > 0.0L)
            return Real(0.0L);
        return std::nullopt;
    }
    if (!isWhole(q))
        return std::nullopt;
    const Real s = exp(q * ln(-p));
    return isWhole(q / Real(2.0L)) ? s : -s;
}

inline std::optional<Real> squareRoot(Real v)
{
    if (v.value() < 0.0L)
        return std::nullopt;
    return sqrt(v);
}

inline Real cubeRoot(Real v)
{
    if (v.value() == 0.0L)
        return Real(0.0L);
    if (v.value() > 0.0L)
        return exp(ln(v) / Real(3.0L));
    return -exp(ln(-v) / Real(3.0L));
}

inline Real sign(Real v)
{
    if (v.value() > 0.0L)
        return Real(1.0L);
    if (v.value() < 0.0L)
        return Real(-1.0L);
    return Real(0.0L);
}

inline std::optional<Real> naturalLogarithm(Real v)
{
    if (v.value() <= 0.0L)
        return std::nullopt;
    return ln(v);
}

// ln v / ln 10, ln 10 computed like any logarithm each time.
inline std::optional<Real> commonLogarithm(Real v)
{
    if (v.value() <= 0.0L)
        return std::nullopt;
    const Real lnV = ln(v);
    return lnV / ln(Real(10.0L));
}

// log(p, v) = ln v / ln p.
inline std::optional<Real> logarithm(Real base, Real v)
{
    if (base.value() <= 0.0L || base.value() == 1.0L || v.value() <= 0.0L)
        return std::nullopt;
    const Real lnV = ln(v);
    return lnV / ln(base);
}

// sin t / cos t, where the cosine is not 0.
inline std::optional<Real> tangent(Real t)
{
    const Real s = sin(t);
    const Real c = cos(t);
    if (c.value() == 0.0L)
        return std::nullopt;
    return s / c;
}

inline Real arcTangent(Real v) { return angleOf(Real(1.0L), v); }

// sqrt((1 - v)*(1 + v)): the other side of the right triangle.
inline Real cosineSide(Real v)
{
    const Real oneMinus = Real(1.0L) - v;
    return sqrt(oneMinus * (Real(1.0L) + v));
}

inline std::optional<Real> arcSine(Real v)
{
    if (std::fabs(v.value()) > 1.0L)
        return std::nullopt;
    return angleOf(cosineSide(v), v);
}

inline std::optional<Real> arcCosine(Real v)
{
    if (std::fabs(v.value()) > 1.0L)
        return std::nullopt;
    return angleOf(v, cosineSide(v));
}

}  // namespace kurvix::typed
