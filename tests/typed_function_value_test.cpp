// SPDX-License-Identifier: MIT
// A typed function's values at the edges of each operation's rules, and the
// sweep as "ok" draws it on the starting client area of 633 x 640 pixels
// (centre 316.5, 320) at 20 pixels per unit. Expected values were worked out
// by hand or from the definitions, not from the evaluator.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "input/typed_function.h"
#include "plot/exponential_plotters.h"
#include "plot/trigonometric_plotters.h"
#include "recording_surface.h"

namespace kurvix {
namespace {

std::optional<long double> valueOf(const std::string& text, long double x = 0.0L, const Coefficients& k = {})
{
    return parseTypedFunction(text, '.').valueAt(x, k);
}

// pi/2 and pi to the 64 bits of the extended format.
constexpr long double kHalfPi = 0x1.921fb54442d1846ap0L;
constexpr long double kPi = 0x1.921fb54442d1846ap1L;

struct ValueCase {
    const char* text;
    long double x;
    std::optional<long double> value;  // nothing: no point there
    long double tolerance = 0.0L;      // 0: exactly
};

void expectValues(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases) {
        const std::optional<long double> value = valueOf(c.text, c.x);
        const std::string where = std::string(c.text) + " at x = " + std::to_string(static_cast<double>(c.x));
        if (!c.value) {
            EXPECT_FALSE(value) << where << " gives " << static_cast<double>(value.value_or(0));
            continue;
        }
        ASSERT_TRUE(value) << where;
        if (c.tolerance == 0.0L)
            EXPECT_EQ(*value, *c.value) << where << ": " << static_cast<double>(*value);
        else
            EXPECT_NEAR(static_cast<double>(*value / *c.value), 1.0, static_cast<double>(c.tolerance)) << where;
    }
}

constexpr std::optional<long double> kNone = std::nullopt;

TEST(TypedFunctionValue, PowersOfWholeExponentsMultiplyAndOthersGoThroughTheLogarithm)
{
    expectValues({
        {"x^2", -3, 9},
        {"x^3", -2, -8},
        {"x^0", -5, 1},
        {"x^0", 0, 1},
        {"x^-2", -2, 0.25L},
        {"x^64", 2, 0x1p64L},
        {"x^-64", 2, 0x1p-64L},
        {"x^2", 0, 0},
        {"x^-1", 0, kNone},  // 1/0 faults
        {"x^0.5", 0, 0},
        {"x^-0.5", 0, kNone},
        {"x^0.5", 4, 2, 1e-18L},
        {"x^0.5", -4, kNone},
        {"(-8)^(1/3)", 0, kNone},
        // Past 64 a whole exponent of a negative base takes its sign from q/2.
        {"x^65", -2, -0x1p65L, 1e-17L},
        {"x^66", -2, 0x1p66L, 1e-17L},
        {"x^-65", -2, -0x1p-65L, 1e-17L},
        {"x^64", 1e100, kNone},  // past the extended range
        {"2^3^2", 0, 512},
        {"-2^2", 0, -4},
    });
}

TEST(TypedFunctionValue, RootsAndLogarithmsAreUndefinedOutsideTheirDomain)
{
    expectValues({
        {"sqrt(x)", -1, kNone},
        {"sqrt(x)", 2.25L, 1.5L},
        {"cbrt(x)", 0, 0},
        {"cbrt(x)", 8, 2, 1e-18L},
        {"cbrt(x)", -8, -2, 1e-18L},
        {"cbrt(x)", -1e-300L, -1e-100L, 1e-17L},
        {"ln(x)", 0, kNone},
        {"ln(x)", -1, kNone},
        {"ln(x)", 1, 0},
        {"lg(x)", 1000, 3, 1e-18L},
        {"lg(x)", 0, kNone},
        {"log(2, x)", 8, 3, 1e-18L},
        {"log(1, x)", 8, kNone},
        {"log(0, x)", 8, kNone},
        {"log(-2, x)", 8, kNone},
        {"log(2, x)", 0, kNone},
        {"exp(x)", 0, 1},
        {"exp(x)", 1, 2.718281828459045235L, 1e-18L},
        {"exp(x)", 1e5L, kNone},
        {"exp(x)", -1e5L, 0},
        // x*log2(e) itself overflows: a fault, whatever the sign.
        {"exp(x)", LDBL_MAX, kNone},
        {"if(exp(x) >= 0, 1, 2)", -LDBL_MAX, kNone},
    });
}

TEST(TypedFunctionValue, TrigonometryFollowsTheTwoToTheSixtyThreeRule)
{
    expectValues({
        {"sin(x)", 0x1p63L, 0},
        {"cos(x)", -0x1p63L, 0},
        {"cos(x)", 1e19L, 0},
        {"sin(x)", kHalfPi, 1},
        {"tan(x)", 0x1p63L, kNone},  // the cosine is 0 there
        {"tan(x)", 0, 0},
        {"tan(x)", kPi / 4, 1, 1e-18L},
        {"atan(x)", 1, kHalfPi / 2},
        {"atan(x)", -1e30L, -kHalfPi},
        {"asin(x)", 1, kHalfPi},
        {"asin(x)", -1, -kHalfPi},
        {"asin(x)", 1.0000000001L, kNone},
        {"asin(x)", 0.5L, kPi / 6, 1e-18L},
        {"acos(x)", 1, 0},
        {"acos(x)", -1, kPi},
        {"acos(x)", 0, kHalfPi},
        {"acos(x)", -1.0000000001L, kNone},
    });
    // Below 2^63 the instructions still reduce the argument.
    EXPECT_NE(valueOf("sin(x)", 0x1p63L - 1), 0.0L);
}

TEST(TypedFunctionValue, SmallFunctionsAreExact)
{
    expectValues({
        {"abs(x)", -2.5L, 2.5L},
        {"|x|", -0.0L, 0},
        {"sgn(x)", -7, -1},
        {"sgn(x)", 0, 0},
        {"sgn(x)", 1e-4000L, 1},
        {"floor(x)", -0.5L, -1},
        {"ceil(x)", -0.5L, 0},
        {"floor(x)", 0x1p62L + 0.5L, 0x1p62L},
        {"pi", 0, 3.141592653589793},
        {"e", 0, 2.718281828459045},
    });
}

// Each function is the operations that define it, to the last bit: lg divides
// by ln 10 computed as any logarithm, cbrt and the powers past the repeated
// products go through exp and ln, tan is the sine over the cosine. A library
// function in their place (log10, cbrt, pow, tan) or a stored ln 10 differs in
// the last bits somewhere among these x.
TEST(TypedFunctionValue, FunctionsAreTheOperationsThatDefineThem)
{
    std::string sixtyFourFactors = "x";
    for (int k = 1; k < 64; ++k)
        sixtyFourFactors += "*x";
    const struct {
        const char* text;
        std::string definition;
    } pairs[] = {
        {"lg(x)", "if(x>0, ln(x)/ln(10))"},
        {"log(3, x)", "if(x>0, ln(x)/ln(3))"},
        {"log(x, 7)", "if(0<x!=1, ln(7)/ln(x))"},
        {"cbrt(x)", "if(x>0, exp(ln(x)/3), if(x<0, -exp(ln(-x)/3), 0))"},
        {"tan(x)", "if(cos(x)!=0, sin(x)/cos(x))"},
        {"x^2.5", "if(x>0, exp(2.5*ln(x)), if(x=0, 0))"},
        {"x^-0.75", "if(x>0, exp(-0.75*ln(x)))"},
        {"x^65", "if(x>0, exp(65*ln(x)), if(x<0, -exp(65*ln(-x)), 0))"},
        {"x^-66", "if(x>0, exp(-66*ln(x)), if(x<0, exp(-66*ln(-x))))"},
        {"x^3", "x*x*x"},
        {"x^-3", "1/(x*x*x)"},
        {"x^64", sixtyFourFactors},
        {"x^-64", "1/(" + sixtyFourFactors + ")"},
        {"floor(x)", "-ceil(-x)"},
    };
    for (const auto& pair : pairs) {
        const TypedFunction function = parseTypedFunction(pair.text, '.');
        const TypedFunction definition = parseTypedFunction(pair.definition, '.');
        for (long double x : {-7.3L, -2.0L, -1.0L, -0.5L, 0.0L, 1e-5L, 0.3L, 1.0L, 1.7L, 2.0L, 10.0L, 123.456L,
                              1e10L, 0.1L, 3.0L / 7.0L}) {
            EXPECT_EQ(function.valueAt(x, {}), definition.valueAt(x, {}))
                << pair.text << " at x = " << static_cast<double>(x);
        }
    }
}

// Underflow, denormal operands and inexact results are no faults: the point stays.
TEST(TypedFunctionValue, UnderflowAndDenormalsKeepThePoint)
{
    expectValues({
        {"x*x", 1e-3000L, 0},
        {"x/1e300", 1e-4800L, 0},
        {"x*0.5", 0x1p-16440L, 0x1p-16441L},
        {"x+x", 0x1p-16445L, 0x1p-16444L},
        {"sqrt(x)", 0x1p-16444L, 0x1p-8222L},
        {"x^64", 1e-100L, 0},
        {"x^-64", 1e-100L, kNone},  // the product underflows to 0, and 1/0 faults
        {"ln(x)", 0x1p-16445L, -16445 * 0.693147180559945309417L, 1e-18L},
    });
}

TEST(TypedFunctionValue, IfEvaluatesOnlyTheBranchTakenAndChainsStopAtTheFirstFalseRelation)
{
    expectValues({
        {"if(x<0, -x, x^2)", -3, 3},
        {"if(x<0, -x, x^2)", 3, 9},
        {"if(x<0, 1)", 1, kNone},
        {"if(x<0, 1, 1/0)", -1, 1},
        {"if(x<0, 1, 1/0)", 1, kNone},
        {"if(1 < x < 1/0, 1, 2)", 0, 2},  // stops at 1 < 0: 1/0 is never made
        {"if(1 < x < 1/0, 1, 2)", 2, kNone},
        {"if(-1 < x <= 2, 1, 2)", 2, 1},
        {"if(-1 < x <= 2, 1, 2)", -1, 2},
        {"if(x = 0.1, 1, 2)", 0.1L, 2},  // the double 0.1 is not the extended 0.1
        {"if(x = 0.1, 1, 2)", 0.1, 1},
        {"if(x != 0, 1/x, 5)", 0, 5},
        {"if(1/x > 0, 1, 2)", 0, kNone},
    });
}

TEST(TypedFunctionValue, DeepTextsKeepEveryPendingOperand)
{
    // Each "1+(" leaves a 1 waiting for the sum inside it: 60 at once.
    std::string text;
    for (int k = 0; k < 60; ++k)
        text += "1+(";
    text += "x" + std::string(60, ')');
    expectValues({{text.c_str(), 0.5L, 60.5L}});
}

TEST(TypedFunctionValue, ParametersAreTheFieldsDoubles)
{
    const Coefficients k{2.0, -3.0, 0.5, 1e300};
    EXPECT_EQ(parseTypedFunction("a x + b", '.').valueAt(4, k), 5.0L);
    EXPECT_EQ(parseTypedFunction("c d d", '.').valueAt(0, k), 0.5L * static_cast<long double>(1e300) * static_cast<long double>(1e300));
}

// The sweep on the starting client area, unit length 20.
class TypedFunctionSweep : public ::testing::Test {
protected:
    std::vector<testing::Pixel> plot(const std::string& text, std::int32_t unitLength = 20, const Coefficients& k = {})
    {
        const TypedFunction function = parseTypedFunction(text, '.');
        testing::RecordingSurface checked;
        plotTypedFunction(PlotFrame::centredOn(checked, unitLength), function, k);
        testing::RecordingSurface unchecked;
        plotTypedFunction(UncheckedPlotFrame::centredOn(unchecked, unitLength), function, k);
        EXPECT_EQ(unchecked.pixels, checked.pixels) << text << ": the benchmarks' sweep draws other pixels";
        return checked.pixels;
    }

    static std::int32_t columnOf(std::int32_t i)
    {
        // Round(i + 316.5), ties to even.
        return (i % 2 == 0) ? 316 + i : 317 + i;
    }
    static testing::Pixel red(std::int32_t x, std::int32_t y) { return {x, y, Color::Red}; }
};

TEST_F(TypedFunctionSweep, ParabolaThroughTheExamplePoint)
{
    std::vector<testing::Pixel> expected;
    for (std::int32_t i = -300; i <= 300; ++i)
        expected.push_back(red(columnOf(i), 320 - (i * i + 10) / 20));  // i*i/20 has no tie
    const std::vector<testing::Pixel> drawn = plot("x^2");
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(drawn[340], red(356, 240));
}

TEST_F(TypedFunctionSweep, LeavesOutWhereUndefinedAndGoesOn)
{
    const std::vector<testing::Pixel> hyperbola = plot("1/x");
    ASSERT_EQ(hyperbola.size(), 600u);
    EXPECT_EQ(hyperbola[299], red(columnOf(-1), 720));  // i = -1: y = -20
    EXPECT_EQ(hyperbola[300], red(columnOf(1), -80));   // i = 1: y = 20
    EXPECT_EQ(hyperbola[459], red(476, 318));           // i = 160: 320 - 2.5 ties to 318
    EXPECT_EQ(plot("sqrt(x)").size(), 301u);
    EXPECT_EQ(plot("sqrt(x)").front(), red(316, 320));
    EXPECT_EQ(plot("ln(x)").size(), 300u);
    EXPECT_EQ(plot("ln(x)").front(), red(318, 380));  // x = 0.05: y = -3.0
}

TEST_F(TypedFunctionSweep, PiecewiseIsTheAbsoluteValueLeftAndTheParabolaRight)
{
    const std::vector<testing::Pixel> drawn = plot("if(x<0, -x, x^2)");
    ASSERT_EQ(drawn.size(), 601u);
    for (std::int32_t i = -300; i <= 300; ++i) {
        const std::int32_t row = i < 0 ? 320 + i : 320 - (i * i + 10) / 20;
        EXPECT_EQ(drawn[static_cast<std::size_t>(i + 300)], red(columnOf(i), row)) << i;
    }
}

TEST_F(TypedFunctionSweep, RowsOutsideThe32BitRangeAreLeftOutNotNarrowed)
{
    EXPECT_TRUE(plot("2e8").empty());    // 320 - 4e9 is below -2^31
    EXPECT_TRUE(plot("1e300").empty());  // beyond 64 bits: Round faults
    ASSERT_TRUE(valueOf("1e308^16*1e3"));
    EXPECT_TRUE(plot("1e308^16*1e3").empty());  // y is 1e4931, y*u overflows
    EXPECT_EQ(plot("-107374166").size(), 601u);  // 320 + 2147483320 still fits
    EXPECT_TRUE(plot("-107374166.5").empty());
    EXPECT_TRUE(plot("x", 2147483647).size() == 601u);
}

TEST_F(TypedFunctionSweep, TheColumnsDivisionEndsTheCommand)
{
    const TypedFunction constant = parseTypedFunction("1", '.');
    testing::RecordingSurface surface;
    try {
        plotTypedFunction(PlotFrame::centredOn(surface, 0), constant, {});
        ADD_FAILURE() << "u = 0 plotted";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.message(), "Floating point division by zero");
    }
    EXPECT_TRUE(surface.pixels.empty());
}

TEST_F(TypedFunctionSweep, ANegativeUnitLengthTurnsTheCurveAboutTheCentre)
{
    const std::vector<testing::Pixel> drawn = plot("x", -20);
    ASSERT_EQ(drawn.size(), 601u);
    EXPECT_EQ(drawn[0], red(16, 620));  // x = 15, t = -300
}

// Where a fixed kind computes the same operations in the same order, the
// typed formula draws its very pixels. The sine kind's row
// ((sin t * ((-a)*u)) - u*d) + cy equals the sweep's cy - (a*sin t + d)*u only
// while a*sin t is exact (a a power of two, or -1) and d = 0, and its
// argument (i*b)/u equals b*x only for b = 1; the exponential and power kinds
// likewise agree only for a = 1, d = 0 and c (exponential) or b (power) 1.
// The curves chosen stay within 32-bit rows, which the kinds would narrow.
TEST_F(TypedFunctionSweep, DrawsTheFixedKindsPixelsWhereBothComputeTheSameOperations)
{
    const struct {
        Plotter kind;
        const char* text;
        Coefficients k;
        std::int32_t unitLength;
    } cases[] = {
        {plotSine, "a*sin(b*x+c*pi)+d", {1, 1, 0.1666666667, 0}, 20},
        {plotSine, "a*sin(b*x+c*pi)+d", {-1, 1, 0.3, 0}, 7},
        {plotSine, "a*sin(b*x+c*pi)+d", {2, 1, -1.75, 0}, 33},
        {plotCosine, "a*cos(b*x+c*pi)+d", {0.5, 1, 0.25, 0}, 20},
        {plotCosine, "a*cos(b*x+c*pi)+d", {4, 1, 2.5, 0}, 3},
        {plotExponentialBaseKnown, "a*exp(ln(b)*c*x)+d", {1, 1.5, 1, 0}, 20},
        {plotExponentialBaseKnown, "a*exp(ln(b)*c*x)+d", {1, 0.3, 1, 0}, 45},
        {plotPowerExponentKnown, "a*exp(c*ln(b*x))+d", {1, 1, 2.5, 0}, 20},
        {plotPowerExponentKnown, "a*exp(c*ln(b*x))+d", {1, 1, -0.7, 0}, 9},
    };
    for (const auto& c : cases) {
        testing::RecordingSurface fixed;
        c.kind(PlotFrame::centredOn(fixed, c.unitLength), c.k);
        ASSERT_FALSE(fixed.pixels.empty());
        EXPECT_EQ(plot(c.text, c.unitLength, c.k), fixed.pixels) << c.text << " with a = " << c.k.a << ", b = " << c.k.b
                                                                 << ", c = " << c.k.c << ", u = " << c.unitLength;
    }
}

}  // namespace
}  // namespace kurvix
