// SPDX-License-Identifier: MIT
#pragma once

// Extended-precision arithmetic that faults the way an x87 FPU does when its
// invalid-operation, zero-divide and overflow exceptions are unmasked.
//
// Every formula of the plotters is written with `Real`, one operation at a
// time, so that each operation rounds to the 64-bit mantissa of the x87
// extended format and is checked the moment it is made. A fault is decided
// from the operands and the result of that very operation, never from the
// FPU's sticky status flags: the compiler is free to schedule instructions as
// it likes, but it cannot move a check away from the operation it belongs to.
// Underflow, denormals and inexact results pass silently, as on the FPU with
// those exceptions masked.
//
// Operands are sequenced by writing each formula left to right, with compound
// assignment for each term (`y -= term;`): C++ leaves the order of the two
// operands of a binary operator open, and with two faulty operands the order
// decides which fault is reported.

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

#include "plot/command_error.h"
#include "plot/x87_instructions.h"

namespace kurvix {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Kurvix computes in the x87 80-bit extended format");

enum class FloatFault { InvalidOperation, DivisionByZero, Overflow };

class FloatError : public CommandError {
public:
    explicit FloatError(FloatFault fault);
    FloatFault fault() const noexcept { return fault_; }

private:
    FloatFault fault_;
};

[[noreturn]] void raiseFault(FloatFault fault);

class Real {
public:
    // Every int32_t, int64_t and double converts exactly.
    constexpr Real(long double value = 0.0L) : value_(value) {}

    constexpr long double value() const { return value_; }

    friend Real operator+(Real a, Real b) { return checkedResult(a.value_ + b.value_); }
    friend Real operator-(Real a, Real b) { return checkedResult(a.value_ - b.value_); }
    friend Real operator*(Real a, Real b) { return checkedResult(a.value_ * b.value_); }
    friend Real operator/(Real a, Real b)
    {
        if (b.value_ == 0.0L)
            raiseFault(a.value_ == 0.0L ? FloatFault::InvalidOperation
                                        : FloatFault::DivisionByZero);
        return checkedResult(a.value_ / b.value_);
    }
    constexpr Real operator-() const { return Real(-value_); }

    Real& operator+=(Real b) { return *this = *this + b; }
    Real& operator-=(Real b) { return *this = *this - b; }
    Real& operator*=(Real b) { return *this = *this * b; }
    Real& operator/=(Real b) { return *this = *this / b; }

    friend constexpr bool operator==(Real a, Real b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(Real a, Real b)
    {
        return a.value_ <=> b.value_;
    }

private:
    // Operands are always finite (every value entered through a check), so an
    // infinite result can only be an overflow.
    static Real checkedResult(long double result)
    {
        if (std::isinf(result))
            raiseFault(FloatFault::Overflow);
        return Real(result);
    }

    long double value_;
};

// fabs: exact, never faults.
inline Real abs(Real x) { return Real(std::fabs(x.value())); }

// The functions below are defined here, inline, so that their operands and
// results stay in the FPU's registers: passing an extended value to a function
// goes through memory, which costs more than the operation itself.

// The x87's own instructions, so results match the reference FPU bit for bit.

// fsqrt; invalid below zero.
inline Real sqrt(Real x)
{
    if (x.value() < 0.0L)
        raiseFault(FloatFault::InvalidOperation);
    return Real(std::sqrt(x.value()));
}

// fldln2, fyl2x; invalid below zero, zero-divide at zero.
inline Real ln(Real x)
{
    if (x.value() < 0.0L)
        raiseFault(FloatFault::InvalidOperation);
    if (x.value() == 0.0L)
        raiseFault(FloatFault::DivisionByZero);
    return Real(x87::ln(x.value()));
}

// 2^(x*log2 e) by f2xm1 and fscale; overflow past the range. When x*log2 e
// itself overflows, the masked unit goes on with an infinite n and leaves a
// NaN, where the unmasked one stops at that fmul with an overflow.
inline Real exp(Real x)
{
    const long double result = x87::exp(x.value());
    if (!std::isfinite(result))
        raiseFault(FloatFault::Overflow);
    return Real(result);
}

// fpatan of y over x; never faults on finite operands.
inline Real angleOf(Real x, Real y) { return Real(x87::angleOf(x.value(), y.value())); }

// fsin and fcos reduce only arguments below 2^63 in magnitude; the others
// count as giving 0.
inline constexpr long double kTrigArgumentLimit = 0x1p63L;

inline Real sin(Real x)
{
    if (std::fabs(x.value()) >= kTrigArgumentLimit)
        return Real(0.0L);
    return Real(x87::sin(x.value()));
}

inline Real cos(Real x)
{
    if (std::fabs(x.value()) >= kTrigArgumentLimit)
        return Real(0.0L);
    return Real(x87::cos(x.value()));
}

// 4*arctan(1) by fpatan, stored as a double.
double piAsDouble();

// Rounds to a double as a store to memory does: overflow past the double range,
// silent underflow to a denormal or zero.
inline double storeAsDouble(Real x)
{
    const double stored = static_cast<double>(x.value());
    if (std::isinf(stored))
        raiseFault(FloatFault::Overflow);
    return stored;
}

// Round to nearest (ties to even), to a 64-bit integer as fistp does: invalid
// when the result does not fit. fistp rounds by itself, so the bounds apply to
// x: 2^63 - 1/2 is a tie that goes to the even 2^63, while below -2^63 the
// nearest extended value is -2^63 - 1. (Rounding first with nearbyint would
// save and restore the whole FPU environment around each pixel.)
inline std::int64_t roundToInt64(Real x)
{
    if (!(x.value() >= -0x1p63L && x.value() < 0x1p63L - 0.5L))
        raiseFault(FloatFault::InvalidOperation);
    return x87::storeInt64(x.value());
}

// Towards zero, to a 64-bit integer: invalid when the result does not fit.
inline std::int64_t truncToInt64(Real x)
{
    const long double integral = std::trunc(x.value());
    if (!(integral >= -0x1p63L && integral < 0x1p63L))
        raiseFault(FloatFault::InvalidOperation);
    return x87::storeInt64(integral);
}

// The low 32 bits of a 64-bit integer, read as signed: how a rounded value
// becomes a pixel coordinate.
constexpr std::int32_t low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Round(x) used as a pixel coordinate.
inline std::int32_t roundToPixel(Real x) { return low32(roundToInt64(x)); }

// The same operations on a plain long double, without a single fault check,
// for the plotters instantiated over long double: they draw what the Real
// instantiation draws wherever that raises no fault, so timing the two side by
// side shows what the checks cost. Only an operand that already is a long
// double takes them; a double still becomes a checked Real.
template <std::same_as<long double> Plain> Plain abs(Plain x) { return std::fabs(x); }
template <std::same_as<long double> Plain> Plain sqrt(Plain x) { return std::sqrt(x); }
template <std::same_as<long double> Plain> Plain ln(Plain x) { return x87::ln(x); }
template <std::same_as<long double> Plain> Plain exp(Plain x) { return x87::exp(x); }
template <std::same_as<long double> Plain> Plain sin(Plain x) { return x87::sin(x); }
template <std::same_as<long double> Plain> Plain cos(Plain x) { return x87::cos(x); }
template <std::same_as<long double> Plain> double storeAsDouble(Plain x) { return static_cast<double>(x); }
template <std::same_as<long double> Plain> std::int64_t roundToInt64(Plain x) { return x87::storeInt64(x); }
template <std::same_as<long double> Plain> std::int64_t truncToInt64(Plain x)
{
    return x87::storeInt64(std::trunc(x));
}
template <std::same_as<long double> Plain> std::int32_t roundToPixel(Plain x) { return low32(x87::storeInt64(x)); }

// A 32-bit integer product that wraps around instead of overflowing.
constexpr std::int32_t wrappingMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) *
                                     static_cast<std::uint32_t>(b));
}

}  // namespace kurvix
