// SPDX-License-Identifier: MIT
// The extended arithmetic: rounding, narrowing and the x87 fault rules.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>

#include "plot/polynomial_plotters.h"
#include "plot/real.h"
#include "recording_surface.h"

namespace kurvix {
namespace {

// Pins the results of the extended arithmetic at the edges of its ranges: conversion to 64 and 32
// bits, the fault each operation throws as a FloatError, the transcendental functions and wrapped
// products. faultOf() runs one operation that has to throw and hands back its fault for
// comparison. The conversion table that mixes results and faults uses a local helper that maps a
// throw to nullopt.
FloatFault faultOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const FloatError& error) {
        return error.fault();
    }
    // The failure is recorded first, so the value returned below cannot make a test pass, even one
    // that expects Overflow.
    ADD_FAILURE() << "no fault raised";
    return FloatFault::Overflow;
}

TEST(RealRounding, TiesGoToTheEvenNeighbour)
{
    // 16.5 and 17.5 both go to an even number, 16 and 18. 2^62 + 0.5 needs all 64 bits of the
    // extended significand; as a double it would already have lost the half.
    const struct {
        long double value;
        std::int64_t rounded;
    } cases[] = {{16.5L, 16}, {17.5L, 18}, {-0.5L, 0}, {-1.5L, -2}, {2.4999999L, 2},
                 {0x1p62L + 0.5L, INT64_C(1) << 62}, {-0x1p63L, INT64_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(roundToInt64(Real(c.value)), c.rounded) << static_cast<double>(c.value);
}

// The value is rounded to an integer first and then cut: 2^32 + 5 leaves 5, 2^31 leaves only the
// sign bit, and -2^32 - 1 leaves 32 ones, which is -1.
TEST(RealRounding, PixelKeepsTheLow32BitsAsSigned)
{
    EXPECT_EQ(roundToPixel(Real(0x1p32L + 5)), 5);
    EXPECT_EQ(roundToPixel(Real(0x1p31L)), INT32_MIN);
    EXPECT_EQ(roundToPixel(Real(-0x1p32L - 1)), -1);
    EXPECT_EQ(roundToPixel(Real(-3.5L)), -4);
}

// The extended values on either side of the 64-bit range, where the rounded
// or truncated result just fits or just does not.
TEST(RealRounding, ResultsBeyond64BitsAreInvalid)
{
    // Just below 2^63 extended values are 0.5 apart, so 2^63 - 0.5 is the last one before the
    // limit: rounding lifts it out of range, truncation keeps it. On the negative side -2^63
    // itself fits, and -2^63 + 0.5 rounds to it as the even neighbour.
    const struct {
        long double value;
        std::optional<std::int64_t> rounded;    // nullopt: invalid
        std::optional<std::int64_t> truncated;
    } cases[] = {
        {0x1p63L, std::nullopt, std::nullopt},
        {0x1p63L - 0.5L, std::nullopt, INT64_MAX},  // the tie goes to the even 2^63
        {0x1p63L - 1, INT64_MAX, INT64_MAX},
        {0x1p63L - 1.5L, INT64_MAX - 1, INT64_MAX - 1},
        {-0x1p63L + 0.5L, INT64_MIN, INT64_MIN + 1},
        {-0x1p63L, INT64_MIN, INT64_MIN},
        {-0x1p63L - 1, std::nullopt, std::nullopt},
        {1e19L, std::nullopt, std::nullopt},
        {-2.9L, -3, -2},
    };
    for (const auto& c : cases) {
        // Takes the conversion as a callable so that it runs inside the try block. The kind of
        // fault is checked here, as nullopt no longer carries it.
        const auto outcome = [](auto convert) -> std::optional<std::int64_t> {
            try {
                return convert();
            } catch (const FloatError& error) {
                EXPECT_EQ(error.fault(), FloatFault::InvalidOperation);
                return std::nullopt;
            }
        };
        EXPECT_EQ(outcome([&] { return roundToInt64(Real(c.value)); }), c.rounded) << static_cast<double>(c.value);
        EXPECT_EQ(outcome([&] { return truncToInt64(Real(c.value)); }), c.truncated) << static_cast<double>(c.value);
    }
}

TEST(RealFaults, EachOperationFaultsAsTheFpuWould)
{
    // Typed as Real so that the expressions below use its checked operators; plain long double
    // arithmetic would give infinities and NaNs without throwing.
    const Real zero = 0.0L;
    const Real one = 1.0L;
    const Real huge = LDBL_MAX;
    EXPECT_EQ(faultOf([&] { zero / zero; }), FloatFault::InvalidOperation);
    EXPECT_EQ(faultOf([&] { one / zero; }), FloatFault::DivisionByZero);
    EXPECT_EQ(faultOf([&] { -one / zero; }), FloatFault::DivisionByZero);
    EXPECT_EQ(faultOf([&] { huge * 2; }), FloatFault::Overflow);
    EXPECT_EQ(faultOf([&] { huge + huge; }), FloatFault::Overflow);
    EXPECT_EQ(faultOf([&] { -huge - huge; }), FloatFault::Overflow);
    EXPECT_EQ(faultOf([&] { huge / 0.5L; }), FloatFault::Overflow);
    EXPECT_EQ(faultOf([&] { sqrt(-one); }), FloatFault::InvalidOperation);
    EXPECT_EQ(faultOf([&] { ln(-one); }), FloatFault::InvalidOperation);
    // The logarithm has a pole at 0, reported like a division by zero, while a negative argument
    // is invalid.
    EXPECT_EQ(faultOf([&] { ln(zero); }), FloatFault::DivisionByZero);
    // 12000 * log2(e) is about 17312, itself a fine number, but the power 2^17312 exceeds the
    // extended range, which ends at 2^16384.
    EXPECT_EQ(faultOf([&] { exp(Real(12000)); }), FloatFault::Overflow);
    // x*log2(e) overflows before the power is taken, on either side.
    EXPECT_EQ(faultOf([&] { exp(huge); }), FloatFault::Overflow);
    EXPECT_EQ(faultOf([&] { exp(-huge); }), FloatFault::Overflow);
    // 1e309 fits the extended format; only the store to a double, whose largest value is about
    // 1.8e308, overflows.
    EXPECT_EQ(faultOf([&] { storeAsDouble(Real(1e309L)); }), FloatFault::Overflow);
}

TEST(RealFaults, UnderflowAndDenormalsPassSilently)
{
    // 2^-17312 is below the smallest extended denormal and becomes 0, unlike exp(-huge), which
    // faults.
    EXPECT_EQ(exp(Real(-12000)), Real(0));
    EXPECT_EQ(storeAsDouble(Real(1e-400L)), 0.0);
    EXPECT_EQ(storeAsDouble(Real(5e-324L)), 5e-324);
    // The quotient is a denormal, but a power of two loses no bits there, so multiplying back
    // restores it exactly.
    EXPECT_EQ(Real(LDBL_MIN) / 4 * 4, Real(LDBL_MIN));
    // Negative zero is not a negative argument: the root is a zero and nothing is raised.
    EXPECT_EQ(sqrt(-Real(0)), Real(0));
}

TEST(RealFaults, FaultMessagesAreTheFpuErrorTexts)
{
    EXPECT_EQ(FloatError(FloatFault::InvalidOperation).message(), "Invalid floating point operation");
    EXPECT_EQ(FloatError(FloatFault::DivisionByZero).message(), "Floating point division by zero");
    EXPECT_EQ(FloatError(FloatFault::Overflow).message(), "Floating point overflow");
}

// With u = 0, a = 0 and b = 1 the cubic's first term is 0/0 and its second
// 1/0: the first in reading order must be the one reported.
TEST(RealFaults, TheFirstOfTwoFaultsInAFormulaIsReported)
{
    testing::RecordingSurface surface;
    const PlotFrame frame{surface, 316.5, 320.0, 0};
    EXPECT_EQ(faultOf([&] { plotCubic(frame, {0.0, 1.0, 0.0, 0.0}); }),
              FloatFault::InvalidOperation);
    // With a and b exchanged the first term is 1/0 and the second 0/0, so the other fault is
    // reported: position decides, not the kind of fault.
    EXPECT_EQ(faultOf([&] { plotCubic(frame, {1.0, 0.0, 0.0, 0.0}); }),
              FloatFault::DivisionByZero);
    // Both faults came before a pixel was set.
    EXPECT_TRUE(surface.pixels.empty());
}

TEST(RealFunctions, TranscendentalsAreTheFpuInstructions)
{
    EXPECT_EQ(piAsDouble(), 3.141592653589793);
    // From 2^63 on in size, sine and cosine give 0. 2^63 - 1024, the largest double below that
    // limit, is still computed.
    EXPECT_EQ(sin(Real(0x1p63L)), Real(0));
    EXPECT_EQ(cos(Real(-0x1p63L)), Real(0));
    EXPECT_NE(cos(Real(0x1p63L - 1024)), Real(0));
    EXPECT_EQ(ln(Real(1)), Real(0));
    EXPECT_EQ(exp(Real(0)), Real(1));
    EXPECT_EQ(exp(Real(1)), Real(2.718281828459045235360287471352662498L));
    // The arguments are x, then y: (0, 1) lies at pi/2 and (-1, 0) at pi. The origin, which has no
    // angle, gives 0.
    EXPECT_EQ(angleOf(Real(0), Real(1)), Real(0x1.921fb54442d1846ap0L));
    EXPECT_EQ(angleOf(Real(-1), Real(0)), Real(0x1.921fb54442d1846ap1L));
    EXPECT_EQ(angleOf(Real(0), Real(0)), Real(0));
    EXPECT_NEAR(static_cast<double>(ln(Real(10)).value()), std::log(10.0), 1e-15);
    // cos(pi/2) for the rounded pi: the FPU reduces with a 66-bit pi and
    // returns 6.1230317691118863e-17, where the exact value is 6.1232339957e-17.
    EXPECT_EQ(storeAsDouble(cos(Real(0.5) * piAsDouble())), 6.1230317691118863e-17);
    // The same 66-bit reduction shows here: an exact sine of the rounded pi would be
    // 1.2246467991e-16.
    EXPECT_EQ(storeAsDouble(sin(Real(piAsDouble()))), 1.2246063538223773e-16);
}

TEST(RealIntegers, ProductsWrapAt32Bits)
{
    EXPECT_EQ(wrappingMul(2, 0x40000000), INT32_MIN);
    // -400 * (2^31 - 1) = -200 * 2^32 + 400, and the multiple of 2^32 drops out.
    EXPECT_EQ(wrappingMul(-400, 0x7fffffff), 400);
    // 46341 is the first integer whose square, 2147488281, exceeds 2^31 - 1; less 2^32 it is
    // -2147479015.
    EXPECT_EQ(wrappingMul(46341, 46341), -2147479015);
}

}  // namespace
}  // namespace kurvix
