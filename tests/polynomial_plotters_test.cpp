// SPDX-License-Identifier: MIT
// The straight line, the parabola and the cubic as "ok" draws them on the
// starting client area of 633 x 640 pixels (centre 316.5, 320) and on others,
// and the fault that ends them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve_cases.h"

namespace kurvix::testing {
namespace {

const std::vector<CurveCase> kPolynomialCurves = {
    {"TheTypicalParabola", "N7", {"0.3", "-3", "2"}, 601,
     {{0, pixel(16, -1970)}, {300, pixel(316, 280)}, {600, pixel(616, -170)}}},
    // An odd width puts the centre on a half pixel: ties round to even, so
    // even columns take two offsets and odd columns none.
    {"StraightLineColumnsAndRows", "N4", {"1", "-3"}, 601,
     {{0, pixel(16, 680)}, {1, pixel(18, 679)}, {2, pixel(18, 678)}, {3, pixel(20, 677)},
      {300, pixel(316, 380)}}},
    // The client area is the one at the moment of "ok". At i = 0 the row is
    // cy - u*d = 50 + 30; at i = 20 (x = 1), y = 0.4 - 0.1 - 0.2 - 1.5 = -1.4,
    // 28 pixels below the centre.
    {"CubicFollowsTheClientSize", "N13", {"0.4", "-0.1", "-0.2", "-1.5"}, 601,
     {{300, pixel(100, 80)}, {320, pixel(120, 78)}},
     nullptr, kStartingUnitLength, {200, 100}},
    // u*b = -2^32, so every row is 320 + 2^32, which narrows to 320.
    {"RowsBeyond32BitsWrapIntoView", "N4", {"0", "-214748364.8"}, 601,
     {{0, pixel(16, 320)}, {600, pixel(616, 320)}}},
    // Row = 320 - i*1.2e16 - 6e18 leaves the 64-bit range from i = 269 on;
    // at i = 268 it is 320 - 9.216e18, narrowed to 32 bits.
    {"ARowBeyond64BitsEndsTheCurveWhereItOccurs", "N4", {"1.2e16", "3e17"}, 569,
     {{568, pixel(584, 369099072)}}, kInvalid},
};

INSTANTIATE_TEST_SUITE_P(Polynomial, Curves, ::testing::ValuesIn(kPolynomialCurves), caseName);

TEST(Polynomial, EvenWidthGivesEachOffsetItsOwnColumn)
{
    const TraceRun run = drawCurve("N4", {"0", "0"}, kStartingUnitLength, {600, 400});
    ASSERT_EQ(run.events.size(), 601u);
    for (int i = 0; i < 601; ++i)
        EXPECT_EQ(run.events[static_cast<std::size_t>(i)], pixel(i, 200));
}

}  // namespace
}  // namespace kurvix::testing
