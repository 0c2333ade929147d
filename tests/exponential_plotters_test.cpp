// SPDX-License-Identifier: MIT
// The logarithms, the exponential and the power as "ok" draws them on the
// starting client area of 633 x 640 pixels (centre 316.5, 320) and at other
// unit lengths, and the faults that end them. Expected rows were worked out
// from the formulas in extended precision, independently of the program.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "curve_cases.h"

namespace kurvix::testing {
namespace {

const std::vector<CurveCase> kExponentialCurves = {
    {"LogarithmBaseKnown", "N14", {"3", "3", "1", "-1.5"}, 300,
     {{0, pixel(318, 514)}, {19, pixel(336, 350)}}},
    {"LogarithmBaseKnownLeftOfCentre", "N14", {"3", "3", "-1", "-1.5"}, 300,
     {{0, pixel(16, 202)}, {280, pixel(296, 350)}}},
    // Rows near 5e17 show the bits of the stored logarithms.
    {"LogarithmBaseKnownOfStoredLogarithms", "N14", {"1e16", "3", "1", "0"}, 300,
     {{0, pixel(318, -847422510)}, {299, pixel(616, -1218481968)}}},
    // The demonstration draws it at 10 pixels per unit.
    {"LogarithmBaseKnownAtUnitLength10", "N14", {"3", "3", "1", "-1.5"}, 300,
     {{9, pixel(326, 335)},    // i = 10: y = -1.5
      {29, pixel(346, 305)}},  // i = 30: y = 1.5
     nullptr, 10},
    // i = 10 (b*x = 1) is skipped; 9 and 11 lie on either side of the pole.
    {"LogarithmArgumentKnownSkipsThePole", "N15", {"1", "2", "2", "0"}, 299,
     {{8, pixel(326, 452)}, {9, pixel(328, 175)}}},
    // (200/20)*0.1 is 1 + 2^-54 in extended precision, 1 only once rounded
    // to a double: the column is drawn, far off the window.
    {"LogarithmArgumentKnownTestsTheUnroundedBase", "N15", {"1", "0.1", "2", "0"}, 300,
     {{198, pixel(516, 3086)}, {199, pixel(516, 686224360)}}},
    {"ExponentialOfBaseOneIsFlat", "N17", {"2", "1", "5", "1"}, 601,
     {{0, pixel(16, 260)}, {423, pixel(440, 260)}, {600, pixel(616, 260)}}},
    // The demonstration draws it at 10 pixels per unit. From i = 165 on the
    // rows pass the 32-bit range and keep their low 32 bits.
    {"ExponentialAtUnitLength10", "N17", {"3", "3", "1", "-1.5"}, 601,
     {{300, pixel(316, 305)}, {464, pixel(480, -2004055569)},
      {465, pixel(482, 2058194395)}, {600, pixel(616, 239459233)}},
     nullptr, 10},
    // b < 0 mirrors the columns to the left of the centre.
    {"PowerMirrored", "N18", {"1", "-1", "2", "0"}, 300,
     {{0, pixel(316, 320)}, {6, pixel(310, 318)},
      {19, pixel(296, 300)}, {299, pixel(16, -4180)}}},
    {"PowerRightOfCentre", "N18", {"1", "1", "2", "0"}, 300, {{19, pixel(336, 300)}}},

    {"LogarithmOfNegativeBase", "N14", {"1", "-1", "1", "0"}, 0, {}, kInvalid},
    {"LogarithmOfBaseZero", "N14", {"1", "0", "1", "0"}, 0, {}, kDivisionByZero},
    {"LogarithmOfBaseOne", "N14", {"1", "1", "1", "0"}, 0, {}, kDivisionByZero},
    {"LogarithmOfBaseOneTimesZero", "N14", {"0", "1", "1", "0"}, 0, {}, kInvalid},
    {"LogarithmOfZeroArgument", "N14", {"1", "2", "0", "0"}, 0, {}, kDivisionByZero},
    {"LogarithmKnownArgumentNegative", "N15", {"1", "2", "-1", "0"}, 0, {}, kInvalid},
    {"LogarithmKnownArgumentZero", "N15", {"1", "2", "0", "0"}, 0, {}, kDivisionByZero},
    {"LogarithmOfVariableBaseZero", "N15", {"1", "0", "2", "0"}, 0, {}, kDivisionByZero},
    {"ExponentialOfNegativeBase", "N17", {"1", "-2", "1", "0"}, 0, {}, kInvalid},
    {"ExponentialOfBaseZero", "N17", {"1", "0", "1", "0"}, 0, {}, kDivisionByZero},
    // ln(1e300)*2*i/20 passes the extended range from i = 165 on.
    {"ExponentialBeyondTheExtendedRange", "N17", {"0", "1e300", "2", "0"}, 465, {}, kOverflow},
    {"PowerOfBaseZero", "N18", {"1", "0", "2", "0"}, 0, {}, kDivisionByZero},
    {"PowerBeyondTheExtendedRange", "N18", {"0", "1", "1e10", "0"}, 20, {}, kOverflow},

    // The first column fails on the unit length itself.
    {"LogarithmBaseKnownUZero", "N14", {"1", "2", "1", "0"}, 0, {}, kDivisionByZero, 0},
    {"LogarithmArgumentKnownUZero", "N15", {"1", "2", "2", "0"}, 0, {}, kDivisionByZero, 0},
    {"ExponentialUZero", "N17", {"1", "2", "1", "0"}, 0, {}, kDivisionByZero, 0},
    {"ExponentialFlatUZero", "N17", {"1", "2", "0", "0"}, 0, {}, kInvalid, 0},
    {"PowerUZero", "N18", {"1", "2", "2", "0"}, 0, {}, kDivisionByZero, 0},
    {"PowerOfBaseZeroUZero", "N18", {"1", "0", "2", "0"}, 0, {}, kInvalid, 0},
    {"LogarithmBaseKnownUNegative", "N14", {"1", "2", "1", "0"}, 0, {}, kInvalid, -20},
    {"LogarithmOfZeroUNegative", "N14", {"1", "2", "0", "0"}, 0, {}, kDivisionByZero, -20},
    {"LogarithmArgumentKnownUNegative", "N15", {"1", "2", "2", "0"}, 0, {}, kInvalid, -20},
    // The variable base's logarithm comes before that of the argument 0.
    {"LogarithmOfKnownZeroUNegative", "N15", {"1", "2", "0", "0"}, 0, {}, kInvalid, -20},
    {"LogarithmOfVariableBaseZeroUNegative", "N15", {"1", "0", "2", "0"}, 0, {}, kDivisionByZero, -20},
    {"PowerUNegative", "N18", {"1", "2", "0", "0"}, 0, {}, kInvalid, -20},
    {"PowerOfBaseZeroUNegative", "N18", {"1", "0", "2", "0"}, 0, {}, kDivisionByZero, -20},
};

INSTANTIATE_TEST_SUITE_P(LogarithmicAndExponential, Curves, ::testing::ValuesIn(kExponentialCurves), caseName);

struct Point {
    int x;
    int y;
};

Point pointOf(const std::string& event)
{
    Point point{};
    EXPECT_EQ(std::sscanf(event.c_str(), "pixel %d %d red", &point.x, &point.y), 2) << event;
    return point;
}

TEST(LogarithmicAndExponential, NegativeUnitLengthTurnsTheExponentialHalfATurn)
{
    const PixelSize evenSurface{600, 640};
    const std::vector<std::string> k = {"1", "2", "1", "0.5"};
    const TraceRun turned = drawCurve("N17", k, -20, evenSurface);
    const TraceRun upright = drawCurve("N17", k, 20, evenSurface);
    ASSERT_EQ(turned.events.size(), 601u);
    ASSERT_EQ(upright.events.size(), 601u);
    EXPECT_EQ(turned.events[300], pixel(300, 350));
    for (std::size_t i = 0; i < 601; ++i) {
        const Point mirror = pointOf(upright.events[600 - i]);
        EXPECT_EQ(turned.events[i], pixel(600 - mirror.x, 640 - mirror.y)) << i;
    }
}

}  // namespace
}  // namespace kurvix::testing
