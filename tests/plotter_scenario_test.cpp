// The conic, trigonometric, logarithmic and exponential curves as "ok" draws
// them on the starting client area of 633 x 640 pixels (centre 316.5, 320) at
// 20 pixels per unit. Expected rows were worked out from the formulas in
// extended precision, independently of the program.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Chooses a kind by its menu item, types the fields a, b, c, d given and
// presses "ok".
std::string plotScript(const std::string& menuItem, const std::vector<std::string>& fields)
{
    std::string script = "click " + menuItem + "\n";
    for (std::size_t field = 0; field < fields.size(); ++field)
        script += "set Edit" + std::to_string(field + 1) + " " + fields[field] + "\n";
    return script + "click Button1\n";
}

struct CurveCase {
    const char* name;
    std::string script;
    std::size_t pixelCount;
    std::vector<std::pair<std::size_t, std::string>> eventsAt;  // index, event
};

void PrintTo(const CurveCase& curve, std::ostream* out) { *out << curve.name; }

class Curves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curves, PutEachPointWhereTheFormulaDoes)
{
    const CurveCase& curve = GetParam();
    const TraceRun run = runTrace(curve.script);
    ASSERT_EQ(run.events.size(), curve.pixelCount) << (run.events.empty() ? "" : run.events.back());
    for (const auto& [index, event] : curve.eventsAt)
        EXPECT_EQ(run.events[index], event) << "event " << index;
}

INSTANTIATE_TEST_SUITE_P(
    Plotters, Curves,
    ::testing::Values(
        // Columns -39..40: the lower bound carries the +1, so -40 is left out.
        CurveCase{"Ellipse", plotScript("N8", {"4", "9"}), 160,
                  {{0, pixel(278, 333)}, {1, pixel(278, 307)},
                   {78, pixel(316, 380)}, {79, pixel(316, 260)},
                   {158, pixel(356, 320)}, {159, pixel(356, 320)}}},
        // Columns -48988..48989, off the surface too. Beyond |i| = 46340 the
        // 32-bit square wraps, which lifts the outermost points off the axis.
        CurveCase{"EllipseWiderThanTheWindow", plotScript("N8", {"6e6", "1"}), 2 * 97978,
                  {{0, pixel(-48672, 347)}, {1, pixel(-48672, 293)},
                   {2 * 48988, pixel(316, 340)}, {2 * 48988 + 1, pixel(316, 300)},
                   {2 * 97977, pixel(49306, 347)}, {2 * 97977 + 1, pixel(49306, 293)}}},
        CurveCase{"HyperbolaUpAndDown", plotScript("N8", {"-16", "25"}), 2 * 601,
                  {{0, pixel(16, 708)}, {1, pixel(16, -68)},
                   {600, pixel(316, 420)}, {601, pixel(316, 220)},
                   {1200, pixel(616, 708)}, {1201, pixel(616, -68)}}},
        // Halves -300..-80 and 80..300, vertices on the axis row.
        CurveCase{"HyperbolaLeftAndRight", plotScript("N8", {"16", "-25"}), 2 * 2 * 221,
                  {{0, pixel(16, 681)}, {1, pixel(16, -41)},
                   {440, pixel(236, 320)}, {441, pixel(236, 320)},
                   {442, pixel(396, 320)}, {443, pixel(396, 320)}}},
        // sqrt(2)*20 = 28.28: the vertex columns +-28 lie inside the curve.
        CurveCase{"HyperbolaVertexColumnsInside", plotScript("N8", {"2", "-1"}), 2 * 2 * 273,
                  {{544, pixel(288, 323)}, {545, pixel(288, 317)},
                   {546, pixel(344, 323)}, {547, pixel(344, 317)}}},
        CurveCase{"DemonstrationSine", plotScript("sin1", {"1", "1", "0.1666666667", "-1.5"}), 601,
                  {{0, pixel(16, 369)}, {300, pixel(316, 340)}, {600, pixel(616, 346)}}},
        // Rows near 1e18 show every bit of the sine and cosine, which are used
        // as computed, never rounded to a double.
        CurveCase{"SineInExtendedPrecision", plotScript("sin1", {"1e17", "1", "0.1666666667", "0"}), 601,
                  {{300, pixel(316, 1305239078)}, {600, pixel(616, 1457584158)}}},
        CurveCase{"CosineInExtendedPrecision", plotScript("cos1", {"1e17", "1", "0.1666666667", "0"}), 601,
                  {{0, pixel(16, 438280620)}}},
        // Crosses the centre row between i = 31 and 32 on either side.
        CurveCase{"Cosine", plotScript("cos1", {"2", "1", "0", "0"}), 601,
                  {{300, pixel(316, 280)},
                   {268, pixel(284, 321)}, {269, pixel(286, 319)},
                   {331, pixel(348, 319)}, {332, pixel(348, 321)}}},
        // cos of the double pi/2 is about 6.1e-17: a row of about -3.27e17,
        // narrowed to 32 bits.
        CurveCase{"TangentOfAConstantArgument", plotScript("tan1", {"1", "0", "0.5", "0"}), 601,
                  {{0, pixel(16, -287091341)}, {600, pixel(616, -287091341)}}},
        // Rows near 6e17 show the bits of the stored sine and cosine; near the
        // pole at i = -293 the row passes the 64-bit range.
        CurveCase{"TangentOfStoredSineAndCosine", plotScript("tan1", {"1e16", "1", "0.1666666667", "0"}), 8,
                  {{0, pixel(16, 1664252889)}, {1, pixel(18, 1595393389)},
                   {7, "error Invalid floating point operation."}}},
        CurveCase{"TangentRowJustWithin64Bits", plotScript("tan1", {"28.2", "0", "0.5", "0"}), 601,
                  {{0, pixel(16, -365043149)}}},
        CurveCase{"LogarithmBaseKnown", plotScript("N14", {"3", "3", "1", "-1.5"}), 300,
                  {{0, pixel(318, 514)}, {19, pixel(336, 350)}}},
        CurveCase{"LogarithmBaseKnownLeftOfCentre", plotScript("N14", {"3", "3", "-1", "-1.5"}), 300,
                  {{0, pixel(16, 202)}, {280, pixel(296, 350)}}},
        // Rows near 5e17 show the bits of the stored logarithms.
        CurveCase{"LogarithmBaseKnownOfStoredLogarithms", plotScript("N14", {"1e16", "3", "1", "0"}), 300,
                  {{0, pixel(318, -847422510)}, {299, pixel(616, -1218481968)}}},
        // i = 10 (b*x = 1) is skipped; 9 and 11 lie on either side of the pole.
        CurveCase{"LogarithmArgumentKnownSkipsThePole", plotScript("N15", {"1", "2", "2", "0"}), 299,
                  {{8, pixel(326, 452)}, {9, pixel(328, 175)}}},
        // (200/20)*0.1 is 1 + 2^-54 in extended precision, 1 only once rounded
        // to a double: the column is drawn, far off the window.
        CurveCase{"LogarithmArgumentKnownTestsTheUnroundedBase", plotScript("N15", {"1", "0.1", "2", "0"}), 300,
                  {{198, pixel(516, 3086)}, {199, pixel(516, 686224360)}}},
        CurveCase{"ExponentialOfBaseOneIsFlat", plotScript("N17", {"2", "1", "5", "1"}), 601,
                  {{0, pixel(16, 260)}, {423, pixel(440, 260)}, {600, pixel(616, 260)}}},
        // b < 0 mirrors the columns to the left of the centre.
        CurveCase{"PowerMirrored", plotScript("N18", {"1", "-1", "2", "0"}), 300,
                  {{0, pixel(316, 320)}, {6, pixel(310, 318)},
                   {19, pixel(296, 300)}, {299, pixel(16, -4180)}}},
        CurveCase{"PowerRightOfCentre", plotScript("N18", {"1", "1", "2", "0"}), 300,
                  {{19, pixel(336, 300)}}}),
    [](const auto& param) { return std::string(param.param.name); });

struct FaultCase {
    const char* name;
    std::string script;
    std::size_t pixelsBefore;
    const char* error;
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, EndTheCurveWhereTheyOccur)
{
    const FaultCase& fault = GetParam();
    const TraceRun run = runTrace(fault.script);
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_EQ(run.events.size(), fault.pixelsBefore + 1);
    EXPECT_EQ(run.eventsStartingWith("pixel ").size(), fault.pixelsBefore);
    EXPECT_EQ(run.events.back(), std::string("error ") + fault.error);
}

constexpr const char* kInvalid = "Invalid floating point operation.";
constexpr const char* kDivisionByZero = "Floating point division by zero.";
constexpr const char* kOverflow = "Floating point overflow.";

INSTANTIATE_TEST_SUITE_P(
    Plotters, Faults,
    ::testing::Values(
        FaultCase{"ConicBothNegative", plotScript("N8", {"-4", "-9"}), 0, kInvalid},
        FaultCase{"ConicAZero", plotScript("N8", {"0", "5"}), 0, kDivisionByZero},
        FaultCase{"ConicBoundBeyond64Bits", plotScript("N8", {"1e300", "1"}), 0, kInvalid},
        FaultCase{"ConicHugeBothNegative", plotScript("N8", {"-1e20", "-1"}), 0, kInvalid},
        // No column reaches a surface of width 0, yet the first column of the
        // whole sweep still fails.
        FaultCase{"ConicHugeBothNegativeOnNoSurface", "size 0 640\n" + plotScript("N8", {"-1e20", "-1"}), 0,
                  kInvalid},
        FaultCase{"SineRowBeyond64Bits", plotScript("sin1", {"1e18", "0", "0.5", "0"}), 0, kInvalid},
        FaultCase{"TangentRowBeyond64Bits", plotScript("tan1", {"28.3", "0", "0.5", "0"}), 0, kInvalid},
        FaultCase{"LogarithmOfNegativeBase", plotScript("N14", {"1", "-1", "1", "0"}), 0, kInvalid},
        FaultCase{"LogarithmOfBaseZero", plotScript("N14", {"1", "0", "1", "0"}), 0, kDivisionByZero},
        FaultCase{"LogarithmOfBaseOne", plotScript("N14", {"1", "1", "1", "0"}), 0, kDivisionByZero},
        FaultCase{"LogarithmOfBaseOneTimesZero", plotScript("N14", {"0", "1", "1", "0"}), 0, kInvalid},
        FaultCase{"LogarithmOfZeroArgument", plotScript("N14", {"1", "2", "0", "0"}), 0, kDivisionByZero},
        FaultCase{"LogarithmKnownArgumentNegative", plotScript("N15", {"1", "2", "-1", "0"}), 0, kInvalid},
        FaultCase{"LogarithmKnownArgumentZero", plotScript("N15", {"1", "2", "0", "0"}), 0, kDivisionByZero},
        FaultCase{"LogarithmOfVariableBaseZero", plotScript("N15", {"1", "0", "2", "0"}), 0, kDivisionByZero},
        FaultCase{"ExponentialOfNegativeBase", plotScript("N17", {"1", "-2", "1", "0"}), 0, kInvalid},
        FaultCase{"ExponentialOfBaseZero", plotScript("N17", {"1", "0", "1", "0"}), 0, kDivisionByZero},
        // ln(1e300)*2*i/20 passes the extended range from i = 165 on.
        FaultCase{"ExponentialBeyondTheExtendedRange", plotScript("N17", {"0", "1e300", "2", "0"}), 465,
                  kOverflow},
        FaultCase{"PowerOfBaseZero", plotScript("N18", {"1", "0", "2", "0"}), 0, kDivisionByZero},
        FaultCase{"PowerBeyondTheExtendedRange", plotScript("N18", {"0", "1", "1e10", "0"}), 20, kOverflow}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ConicPlotter, EllipseNarrowerThanOneColumnDrawsNothing)
{
    // a and b both negative, but sqrt(0.001)*20 < 1 leaves no column to fail on.
    const TraceRun run = runTrace(plotScript("N8", {"-0.001", "-0.001"}));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.events.empty());
}

// Bounds of 2e7 (32 bits) and 2e11 (beyond): only the offsets -317..316, whose
// columns lie on the surface, are drawn, as the flat top and bottom at +-1.
TEST(ConicPlotter, HugeEllipsesAreDrawnOnlyWhereTheyMeetTheSurface)
{
    for (const char* a : {"1e12", "1e20"}) {
        SCOPED_TRACE(a);
        const TraceRun run = runTrace(plotScript("N8", {a, "1"}));
        ASSERT_EQ(run.events.size(), 2u * 634);
        for (std::size_t i = 0; i < run.events.size(); i += 2) {
            const int column = static_cast<int>(i / 4 * 2);
            EXPECT_EQ(run.events[i], pixel(column, 340)) << i;
            EXPECT_EQ(run.events[i + 1], pixel(column, 300)) << i;
        }
    }
}

// b = 1e18 makes the argument i*5e16, 2^63 or more for |i| >= 185: sine and
// cosine give 0 there, and the tangent's stored cosine 0 puts the point on row
// 1000000.
TEST(TrigonometricPlotters, ArgumentsOf2To63AndBeyond)
{
    const struct {
        const char* menuItem;
        int rowBeyond;
    } kinds[] = {{"sin1", 280}, {"cos1", 280}, {"tan1", 1000000}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.menuItem);
        const TraceRun run = runTrace(plotScript(kind.menuItem, {"1", "1e18", "0", "2"}));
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
