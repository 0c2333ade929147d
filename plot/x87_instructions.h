// SPDX-License-Identifier: MIT
#pragma once

// The x87 transcendental instructions, unchecked: whatever the instruction
// leaves on the stack is the result, with no fault raised. Real's functions add
// the fault rules around them; code that wants the raw unit (a reference
// computation to compare Real against, for one) calls these directly.

#if !defined(__x86_64__) && !defined(__i386__)
#error "Kurvix needs the x87 FPU: its curves are defined by that unit's results"
#endif

#include <cstdint>

namespace kurvix::x87 {

// fsin and fcos reduce only arguments below 2^63 in magnitude; larger ones are
// left on the stack unchanged.
inline long double sin(long double x)
{
    asm("fsin" : "+t"(x));
    return x;
}

inline long double cos(long double x)
{
    asm("fcos" : "+t"(x));
    return x;
}

// ln 2 * log2(x) by fyl2x.
inline long double ln(long double x)
{
    long double result;
    asm("fldln2\n\t"
        "fxch %%st(1)\n\t"
        "fyl2x"
        : "=t"(result)
        : "0"(x)
        : "st(1)");
    return result;
}

// e^x = 2^n * 2^f with y = x*log2(e), n = y rounded to nearest and f = y - n.
inline long double exp(long double x)
{
    long double result;
    asm("fldl2e\n\t"
        "fmulp\n\t"               // y
        "fld %%st(0)\n\t"
        "frndint\n\t"             // n, y
        "fxch %%st(1)\n\t"
        "fsub %%st(1), %%st\n\t"  // f = y - n, n
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"               // 2^f, n
        "fscale\n\t"              // 2^f * 2^n, n
        "fstp %%st(1)"
        : "=t"(result)
        : "0"(x)
        : "st(1)", "st(2)");
    return result;
}

// fistp: rounds in the current rounding mode (to nearest) to a 64-bit
// integer; a result that does not fit is stored as -2^63.
inline std::int64_t storeInt64(long double x)
{
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

// fpatan: the angle of the point (x, y), in (-pi, pi]. Finite operands never
// make it fault, not even (0, 0).
inline long double angleOf(long double x, long double y)
{
    long double result;
    asm("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

// 4*arctan(1) by fpatan.
inline long double piByArctan()
{
    long double quarterPi;
    asm("fld1\n\t"
        "fld1\n\t"
        "fpatan"
        : "=t"(quarterPi)
        :
        : "st(1)");
    return 4.0L * quarterPi;
}

// Makes the unit round every result to a 64-bit mantissa, to nearest, and
// says whether it now does. Linux starts a process so; a Windows runtime may
// start it at a 53-bit mantissa, which would change every curve. Programs call
// this first thing in main.
inline bool useExtendedPrecisionRoundingToNearest()
{
    constexpr std::uint16_t precisionAndRounding = 0x0F00;
    constexpr std::uint16_t extendedToNearest = 0x0300;
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>((control & ~precisionAndRounding) | extendedToNearest);
    asm volatile("fldcw %0" : : "m"(control));
    asm volatile("fnstcw %0" : "=m"(control));
    return (control & precisionAndRounding) == extendedToNearest;
}

}  // namespace kurvix::x87
