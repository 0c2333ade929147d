// The curve plotters at unit lengths other than 20, called directly on a
// recording surface of 633 x 640 pixels (centre 316.5, 320).

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plot/conic_plotter.h"
#include "plot/exponential_plotters.h"
#include "plot/trigonometric_plotters.h"
#include "recording_surface.h"

namespace kurvix {
namespace {

using testing::Pixel;
using testing::RecordingSurface;

// Calls the curve plotters one at a time on a recording surface and compares the pixels and the
// floating point fault they leave behind. Every test goes through draw(), which turns a FloatError
// into a value, so that "stopped at once" and "had nothing to draw" can be told apart. A
// parameterised table covers curves that fault before their first pixel; the remaining tests check
// empty, scaled, wrapped and mirrored curves pixel by pixel.
struct Drawing {
    std::vector<Pixel> pixels;
    std::optional<FloatFault> fault;
};

// The surface is taken by value, so each call records into its own copy and one surface can serve
// several calls. Only a FloatError is caught; another exception would reach the test.
Drawing draw(Plotter plotter, const Coefficients& k, std::int32_t unitLength,
             RecordingSurface surface = RecordingSurface())
{
    Drawing drawing;
    try {
        plotter(PlotFrame::centredOn(surface, unitLength), k);
    } catch (const FloatError& error) {
        drawing.fault = error.fault();
    }
    // Copied after the catch, so that pixels drawn before a fault are kept. The checks for an
    // empty list depend on this.
    drawing.pixels = surface.pixels;
    return drawing;
}

Pixel red(std::int32_t x, std::int32_t y) { return {x, y, Color::Red}; }

struct FirstColumnFault {
    const char* name;
    Plotter plotter;
    Coefficients k;
    std::int32_t unitLength;
    FloatFault fault;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const FirstColumnFault& fault, std::ostream* out) { *out << fault.name; }

class UnitLengthFaults : public ::testing::TestWithParam<FirstColumnFault> {};

TEST_P(UnitLengthFaults, StopTheCurveAtItsFirstColumn)
{
    const Drawing drawing = draw(GetParam().plotter, GetParam().k, GetParam().unitLength);
    // A pixel here would mean that the fault came later than the first column.
    EXPECT_TRUE(drawing.pixels.empty());
    // An empty optional is unequal to any fault, so a curve that ends normally fails here too.
    EXPECT_EQ(drawing.fault, GetParam().fault);
}

constexpr FloatFault kInvalid = FloatFault::InvalidOperation;
constexpr FloatFault kDivisionByZero = FloatFault::DivisionByZero;

// Neighbouring cases often differ in one coefficient, because a nonzero number over 0 is a
// division by zero but 0/0 is invalid: SineUZero has b = 1 and SineFlatUZero b = 0. Logarithms
// split likewise, with a negative argument invalid and an argument of 0 a division by zero. The
// names become test name suffixes, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Plotters, UnitLengthFaults,
    ::testing::Values(
        FirstColumnFault{"HyperbolaLeftRightUZero", plotConicSection, {16, -25}, 0, kDivisionByZero},
        FirstColumnFault{"HyperbolaUpDownUZero", plotConicSection, {-16, 25}, 0, kDivisionByZero},
        FirstColumnFault{"HyperbolaLeftRightUNegative", plotConicSection, {16, -25}, -20, kInvalid},
        FirstColumnFault{"HyperbolaUpDownUNegative", plotConicSection, {-16, 25}, -20, kInvalid},
        // sqrt(u) comes before the height, whose division by a = 0 is never reached.
        FirstColumnFault{"HyperbolaUpDownAZeroUNegative", plotConicSection, {0, 25}, -20, kInvalid},
        FirstColumnFault{"SineUZero", plotSine, {1, 1, 0, 0}, 0, kDivisionByZero},
        FirstColumnFault{"SineFlatUZero", plotSine, {1, 0, 0, 0}, 0, kInvalid},
        FirstColumnFault{"TangentUZero", plotTangent, {1, 1, 0, 0}, 0, kDivisionByZero},
        FirstColumnFault{"LogarithmBaseKnownUZero", plotLogarithmBaseKnown, {1, 2, 1, 0}, 0, kDivisionByZero},
        FirstColumnFault{"LogarithmArgumentKnownUZero", plotLogarithmArgumentKnown, {1, 2, 2, 0}, 0,
                         kDivisionByZero},
        FirstColumnFault{"ExponentialUZero", plotExponentialBaseKnown, {1, 2, 1, 0}, 0, kDivisionByZero},
        FirstColumnFault{"ExponentialFlatUZero", plotExponentialBaseKnown, {1, 2, 0, 0}, 0, kInvalid},
        FirstColumnFault{"PowerUZero", plotPowerExponentKnown, {1, 2, 2, 0}, 0, kDivisionByZero},
        FirstColumnFault{"PowerOfBaseZeroUZero", plotPowerExponentKnown, {1, 0, 2, 0}, 0, kInvalid},
        FirstColumnFault{"LogarithmBaseKnownUNegative", plotLogarithmBaseKnown, {1, 2, 1, 0}, -20, kInvalid},
        FirstColumnFault{"LogarithmOfZeroUNegative", plotLogarithmBaseKnown, {1, 2, 0, 0}, -20,
                         kDivisionByZero},
        FirstColumnFault{"LogarithmArgumentKnownUNegative", plotLogarithmArgumentKnown, {1, 2, 2, 0}, -20,
                         kInvalid},
        // The variable base's logarithm comes before that of the argument 0.
        FirstColumnFault{"LogarithmOfKnownZeroUNegative", plotLogarithmArgumentKnown, {1, 2, 0, 0}, -20,
                         kInvalid},
        FirstColumnFault{"LogarithmOfVariableBaseZeroUNegative", plotLogarithmArgumentKnown, {1, 0, 2, 0},
                         -20, kDivisionByZero},
        FirstColumnFault{"PowerUNegative", plotPowerExponentKnown, {1, 2, 0, 0}, -20, kInvalid},
        FirstColumnFault{"PowerOfBaseZeroUNegative", plotPowerExponentKnown, {1, 0, 2, 0}, -20,
                         kDivisionByZero}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ConicPlotter, EllipseHasNoColumnsForUAtMostZero)
{
    // Both coefficients share a sign in each pair. The values of 1e20 check that a huge ellipse
    // also gets no columns.
    const Coefficients ellipses[] = {{4, 9}, {-4, -9}, {-1e20, -1}, {1e20, 1}};
    for (const std::int32_t unitLength : {0, -20}) {
        for (const Coefficients& k : ellipses) {
            const Drawing drawing = draw(plotConicSection, k, unitLength);
            EXPECT_TRUE(drawing.pixels.empty()) << k.a << " u=" << unitLength;
            // The absent fault matters as much as the missing pixels: the hyperbolas above also
            // draw nothing at these unit lengths, but they end in a fault.
            EXPECT_FALSE(drawing.fault) << k.a << " u=" << unitLength;
        }
    }
}

TEST(ConicPlotter, EllipseHalvesWithTheUnitLength)
{
    // The half axes are sqrt(4) = 2 and sqrt(9) = 3 units, so 20 and 30 pixels here.
    const Drawing drawing = draw(plotConicSection, {4, 9}, 10);
    ASSERT_EQ(drawing.pixels.size(), 2u * 40);  // columns -19..20
    // Each column gives two dots, the lower one first, so offset i is at index 2 * (i + 19). At i
    // = -19 the column is 297.5, which rounds to the even 298, and the height is 30 * sqrt(1 -
    // 361/400), about 9.37, giving rows 329 and 311.
    EXPECT_EQ(drawing.pixels[0], red(298, 329));
    EXPECT_EQ(drawing.pixels[1], red(298, 311));
    EXPECT_EQ(drawing.pixels[38], red(316, 350));
    EXPECT_EQ(drawing.pixels[39], red(316, 290));
    // At i = 20 the height is 0, so both dots of the column fall on the centre row.
    EXPECT_EQ(drawing.pixels[79], red(336, 320));
}

// The demonstration draws these at 10 pixels per unit.
TEST(ExponentialPlotters, DemonstrationCurvesAtUnitLength10)
{
    const Coefficients k{3, 3, 1, -1.5};
    const Drawing logarithm = draw(plotLogarithmBaseKnown, k, 10);
    // Only the offsets 1 to 300 give a dot, so offset i is at index i - 1. At i = 10, x is 1 and
    // the row is 320 + 15 = 335.
    ASSERT_EQ(logarithm.pixels.size(), 300u);
    EXPECT_EQ(logarithm.pixels[9], red(326, 335));   // i = 10: y = -1.5
    EXPECT_EQ(logarithm.pixels[29], red(346, 305));  // i = 30: y = 1.5

    const Drawing exponential = draw(plotExponentialBaseKnown, k, 10);
    ASSERT_EQ(exponential.pixels.size(), 601u);
    // All offsets from -300 to 300 are drawn, so offset i is at index i + 300. At i = 0, y = 3 -
    // 1.5 = 1.5, 15 pixels above the centre.
    EXPECT_EQ(exponential.pixels[300], red(316, 305));
    EXPECT_EQ(exponential.pixels[464], red(480, -2004055569));
    // From i = 165 on the rows pass the 32-bit range and keep their low 32 bits.
    EXPECT_EQ(exponential.pixels[465], red(482, 2058194395));
    // At i = 300 the row is about -6.2e15, still within 64 bits, so it wraps instead of ending the
    // curve with a fault.
    EXPECT_EQ(exponential.pixels[600], red(616, 239459233));
}

TEST(ExponentialPlotters, NegativeUnitLengthTurnsTheExponentialHalfATurn)
{
    // The even width puts the centre on a whole pixel. With a centre of 316.5, offset 0 would
    // round to 316 while its mirror column would be 633 - 316 = 317.
    const RecordingSurface evenSurface(600, 640);
    const Coefficients k{1, 2, 1, 0.5};
    const Drawing turned = draw(plotExponentialBaseKnown, k, -20, evenSurface);
    const Drawing upright = draw(plotExponentialBaseKnown, k, 20, evenSurface);
    ASSERT_FALSE(turned.fault);
    ASSERT_EQ(turned.pixels.size(), 601u);
    ASSERT_EQ(upright.pixels.size(), 601u);
    // At i = 0, y = 1 + 0.5 = 1.5, and the negative unit length puts it 30 pixels below the centre
    // row 320.
    EXPECT_EQ(turned.pixels[300], red(300, 350));
    for (std::size_t i = 0; i < 601; ++i) {
        // Offset i at -20 has the same x as offset -i at 20, so the curves are compared in
        // opposite order and reflected through (300, 320).
        const Pixel& mirror = upright.pixels[600 - i];
        EXPECT_EQ(turned.pixels[i], red(600 - mirror.x, 640 - mirror.y)) << i;
    }
}

}  // namespace
}  // namespace kurvix
