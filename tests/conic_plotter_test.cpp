// SPDX-License-Identifier: MIT
// The conic section as "ok" draws it: ellipses and hyperbolas on the starting
// client area of 633 x 640 pixels (centre 316.5, 320) and at other unit
// lengths, and the faults that end it. Expected rows were worked out from the
// formula in extended precision, independently of the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve_cases.h"

namespace kurvix::testing {
namespace {

const std::vector<CurveCase> kConicCurves = {
    // Columns -39..40: the lower bound carries the +1, so -40 is left out.
    {"Ellipse", "N8", {"4", "9"}, 160,
     {{0, pixel(278, 333)}, {1, pixel(278, 307)},
      {78, pixel(316, 380)}, {79, pixel(316, 260)},
      {158, pixel(356, 320)}, {159, pixel(356, 320)}}},
    // Columns -19..20.
    {"EllipseHalvesWithTheUnitLength", "N8", {"4", "9"}, 2 * 40,
     {{0, pixel(298, 329)}, {1, pixel(298, 311)},
      {38, pixel(316, 350)}, {39, pixel(316, 290)},
      {79, pixel(336, 320)}},
     nullptr, 10},
    // Columns -48988..48989, off the surface too. Beyond |i| = 46340 the
    // 32-bit square wraps, which lifts the outermost points off the axis.
    {"EllipseWiderThanTheWindow", "N8", {"6e6", "1"}, 2 * 97978,
     {{0, pixel(-48672, 347)}, {1, pixel(-48672, 293)},
      {2 * 48988, pixel(316, 340)}, {2 * 48988 + 1, pixel(316, 300)},
      {2 * 97977, pixel(49306, 347)}, {2 * 97977 + 1, pixel(49306, 293)}}},
    // a and b both negative, but sqrt(0.001)*20 < 1 leaves no column to fail on.
    {"EllipseNarrowerThanOneColumnDrawsNothing", "N8", {"-0.001", "-0.001"}, 0, {}},
    {"HyperbolaUpAndDown", "N8", {"-16", "25"}, 2 * 601,
     {{0, pixel(16, 708)}, {1, pixel(16, -68)},
      {600, pixel(316, 420)}, {601, pixel(316, 220)},
      {1200, pixel(616, 708)}, {1201, pixel(616, -68)}}},
    // Halves -300..-80 and 80..300, vertices on the axis row.
    {"HyperbolaLeftAndRight", "N8", {"16", "-25"}, 2 * 2 * 221,
     {{0, pixel(16, 681)}, {1, pixel(16, -41)},
      {440, pixel(236, 320)}, {441, pixel(236, 320)},
      {442, pixel(396, 320)}, {443, pixel(396, 320)}}},
    // sqrt(2)*20 = 28.28: the vertex columns +-28 lie inside the curve.
    {"HyperbolaVertexColumnsInside", "N8", {"2", "-1"}, 2 * 2 * 273,
     {{544, pixel(288, 323)}, {545, pixel(288, 317)},
      {546, pixel(344, 323)}, {547, pixel(344, 317)}}},
    {"BothNegative", "N8", {"-4", "-9"}, 0, {}, kInvalid},
    {"AZero", "N8", {"0", "5"}, 0, {}, kDivisionByZero},
    {"BoundBeyond64Bits", "N8", {"1e300", "1"}, 0, {}, kInvalid},
    {"HugeBothNegative", "N8", {"-1e20", "-1"}, 0, {}, kInvalid},
    // No column reaches a surface of width 0, yet the first column of the
    // whole sweep still fails.
    {"HugeBothNegativeOnNoSurface", "N8", {"-1e20", "-1"}, 0, {}, kInvalid, kStartingUnitLength,
     {0, kStartingClientSize.height}},
    // The hyperbolas' first column fails on the unit length itself.
    {"HyperbolaLeftRightUZero", "N8", {"16", "-25"}, 0, {}, kDivisionByZero, 0},
    {"HyperbolaUpDownUZero", "N8", {"-16", "25"}, 0, {}, kDivisionByZero, 0},
    {"HyperbolaLeftRightUNegative", "N8", {"16", "-25"}, 0, {}, kInvalid, -20},
    {"HyperbolaUpDownUNegative", "N8", {"-16", "25"}, 0, {}, kInvalid, -20},
    // sqrt(u) comes before the height, whose division by a = 0 is never reached.
    {"HyperbolaUpDownAZeroUNegative", "N8", {"0", "25"}, 0, {}, kInvalid, -20},
};

INSTANTIATE_TEST_SUITE_P(ConicSection, Curves, ::testing::ValuesIn(kConicCurves), caseName);

TEST(ConicSection, EllipseHasNoColumnsForUAtMostZero)
{
    const std::vector<std::vector<std::string>> ellipses = {
        {"4", "9"}, {"-4", "-9"}, {"-1e20", "-1"}, {"1e20", "1"}};
    for (const int unitLength : {0, -20}) {
        for (const std::vector<std::string>& fields : ellipses) {
            const TraceRun run = drawCurve("N8", fields, unitLength);
            EXPECT_TRUE(run.events.empty()) << fields[0] << " u=" << unitLength;
        }
    }
}

// Bounds of 2e7 (32 bits) and 2e11 (beyond): only the offsets -317..316, whose
// columns lie on the surface, are drawn, as the flat top and bottom at +-1.
TEST(ConicSection, HugeEllipsesAreDrawnOnlyWhereTheyMeetTheSurface)
{
    for (const char* a : {"1e12", "1e20"}) {
        SCOPED_TRACE(a);
        const TraceRun run = drawCurve("N8", {a, "1"});
        ASSERT_EQ(run.events.size(), 2u * 634);
        for (std::size_t i = 0; i < run.events.size(); i += 2) {
            const int column = static_cast<int>(i / 4 * 2);
            EXPECT_EQ(run.events[i], pixel(column, 340)) << i;
            EXPECT_EQ(run.events[i + 1], pixel(column, 300)) << i;
        }
    }
}

}  // namespace
}  // namespace kurvix::testing
