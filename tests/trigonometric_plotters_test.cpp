// SPDX-License-Identifier: MIT
// Sine, cosine and tangent as "ok" draws them on the starting client area of
// 633 x 640 pixels (centre 316.5, 320), and the faults that end them. Expected
// rows were worked out from the formulas in extended precision, independently
// of the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve_cases.h"

namespace kurvix::testing {
namespace {

const std::vector<CurveCase> kTrigonometricCurves = {
    {"DemonstrationSine", "sin1", {"1", "1", "0.1666666667", "-1.5"}, 601,
     {{0, pixel(16, 369)}, {300, pixel(316, 340)}, {600, pixel(616, 346)}}},
    // Rows near 1e18 show every bit of the sine and cosine, which are used
    // as computed, never rounded to a double.
    {"SineInExtendedPrecision", "sin1", {"1e17", "1", "0.1666666667", "0"}, 601,
     {{300, pixel(316, 1305239078)}, {600, pixel(616, 1457584158)}}},
    {"CosineInExtendedPrecision", "cos1", {"1e17", "1", "0.1666666667", "0"}, 601,
     {{0, pixel(16, 438280620)}}},
    // Crosses the centre row between i = 31 and 32 on either side.
    {"Cosine", "cos1", {"2", "1", "0", "0"}, 601,
     {{300, pixel(316, 280)},
      {268, pixel(284, 321)}, {269, pixel(286, 319)},
      {331, pixel(348, 319)}, {332, pixel(348, 321)}}},
    // cos of the double pi/2 is about 6.1e-17: a row of about -3.27e17,
    // narrowed to 32 bits.
    {"TangentOfAConstantArgument", "tan1", {"1", "0", "0.5", "0"}, 601,
     {{0, pixel(16, -287091341)}, {600, pixel(616, -287091341)}}},
    // Rows near 6e17 show the bits of the stored sine and cosine; near the
    // pole at i = -293 the row passes the 64-bit range.
    {"TangentOfStoredSineAndCosine", "tan1", {"1e16", "1", "0.1666666667", "0"}, 7,
     {{0, pixel(16, 1664252889)}, {1, pixel(18, 1595393389)}}, kInvalid},
    {"TangentRowJustWithin64Bits", "tan1", {"28.2", "0", "0.5", "0"}, 601,
     {{0, pixel(16, -365043149)}}},
    {"SineRowBeyond64Bits", "sin1", {"1e18", "0", "0.5", "0"}, 0, {}, kInvalid},
    {"TangentRowBeyond64Bits", "tan1", {"28.3", "0", "0.5", "0"}, 0, {}, kInvalid},
    {"SineUZero", "sin1", {"1", "1", "0", "0"}, 0, {}, kDivisionByZero, 0},
    {"SineFlatUZero", "sin1", {"1", "0", "0", "0"}, 0, {}, kInvalid, 0},
    {"TangentUZero", "tan1", {"1", "1", "0", "0"}, 0, {}, kDivisionByZero, 0},
};

INSTANTIATE_TEST_SUITE_P(Trigonometric, Curves, ::testing::ValuesIn(kTrigonometricCurves), caseName);

// b = 1e18 makes the argument i*5e16, 2^63 or more for |i| >= 185: sine and
// cosine give 0 there, and the tangent's stored cosine 0 puts the point on row
// 1000000.
TEST(Trigonometric, ArgumentsOf2To63AndBeyond)
{
    const struct {
        const char* menuItem;
        int rowBeyond;
    } kinds[] = {{"sin1", 280}, {"cos1", 280}, {"tan1", 1000000}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.menuItem);
        const TraceRun run = drawCurve(kind.menuItem, {"1", "1e18", "0", "2"});
        ASSERT_EQ(run.events.size(), 601u);
        for (int i = -300; i <= 300; ++i) {
            const std::string& event = run.events[static_cast<std::size_t>(i + 300)];
            const bool beyond = event.ends_with(" " + std::to_string(kind.rowBeyond) + " red");
            if (i <= -185 || i >= 185) {
                EXPECT_TRUE(beyond) << i << ": " << event;
            } else if (kind.rowBeyond == 1000000) {
                EXPECT_FALSE(beyond) << i << ": " << event;
            }
        }
    }
}

}  // namespace
}  // namespace kurvix::testing
