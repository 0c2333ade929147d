// SPDX-License-Identifier: MIT
// kurvix-trace's points and table: what they print for the curves on the
// canvas, and that they leave the drawing alone.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Builds small trace scripts, runs them through runTrace and compares the lines they print.
// curve() writes the part that picks a menu item, fills the fields and clicks Button1; a test
// appends its points or table action, and several curves join by plain concatenation. readings()
// runs such a script, expects exit status 0 and returns the point lines followed by the row lines.
// Tests that look at error lines, other events or a refusal call runTrace themselves.
std::string curve(const char* menuItem, const std::vector<std::string>& fields)
{
    std::string script = std::string("click ") + menuItem + "\n";
    // The fields are numbered from 1: {"1", "-2"} gives "set Edit1 1" and "set Edit2 -2". A field
    // past the end of the list is not set here.
    for (std::size_t i = 0; i < fields.size(); ++i)
        script += "set Edit" + std::to_string(i + 1) + " " + fields[i] + "\n";
    return script + "click Button1\n";
}

std::vector<std::string> readings(const std::string& script)
{
    const TraceRun run = runTrace(script);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // one.
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics;
    std::vector<std::string> lines = run.eventsStartingWith("point ");
    for (const std::string& row : run.eventsStartingWith("row "))
        lines.push_back(row);
    return lines;
}

TEST(PointsAction, GivesTheParabolasZerosVertexAndIntercept)
{
    // y = x^2 - 2x - 3 = (x + 1)(x - 3), with its vertex at (1, -4). The points are expected from
    // left to right, whatever their kind.
    EXPECT_EQ(readings(curve("N7", {"1", "-2", "-3"}) + "points\n"),
              (std::vector<std::string>{"point zero -1 0", "point y-intercept 0 -3", "point minimum 1 -4",
                                        "point zero 3 0"}));
}

// The search starts at index 6, past "point ", so it finds the space after the kind. In "point
// zero -1 0" that is index 10, and stod reads "-1" and stops at the next space.
double xOf(const std::string& point) { return std::stod(point.substr(point.find(' ', 6) + 1)); }

// y = sin(x + 0.1666666667*pi) - 1.5 over x = -15 .. 15: no zero, its maxima
// at -0.5 and minima at -2.5 one after the other, pi apart.
TEST(PointsAction, GivesTheDemonstrationsSineItsExtremaOverItsColumns)
{
    std::vector<std::string> extrema = readings(curve("sin1", {"1", "1", "0.1666666667", "-1.5"}) + "points\n");
    // The y-intercept lies among the extrema and would break the alternation checked below.
    std::erase_if(extrema, [](const std::string& line) { return line.starts_with("point y-intercept"); });
    // The extrema are at pi/3 + k*pi, and k = -5 .. 4 stay within -15 .. 15. It must stop the test
    // here, as the loop reads extrema[0].
    ASSERT_EQ(extrema.size(), 10u);
    for (std::size_t i = 0; i < extrema.size(); ++i) {
        const bool maximum = extrema[i].starts_with("point maximum");
        // Either kind may come first; the even indices must repeat it and the odd ones must not.
        EXPECT_EQ(maximum, extrema[0].starts_with("point maximum") == (i % 2 == 0)) << extrema[i];
        EXPECT_TRUE(extrema[i].ends_with(maximum ? " -0.5" : " -2.5")) << extrema[i];
        if (i > 0) {
            // An x such as 13.61356817 has eight decimals, so it is off by at most 5e-9 and the
            // difference of two by at most 1e-8.
            EXPECT_NEAR(xOf(extrema[i]) - xOf(extrema[i - 1]), std::numbers::pi, 1e-8);  // each x to 10 digits
        }
    }
}

TEST(PointsAction, FindsNoZeroAtAPoleOfTheTangent)
{
    const std::vector<std::string> points = readings(curve("tan1", {"1", "1", "0", "0"}) + "points\n");
    EXPECT_EQ(points.size(), 10u);  // the zeros at -4pi .. 4pi and the y-intercept
    for (const std::string& point : points) {
        // The remainder is the signed distance to the nearest multiple of pi: a point at a pole
        // would give about 1.57 in size, while the y-intercept at x = 0 gives 0.
        const double phase = std::remainder(xOf(point), std::numbers::pi);
        EXPECT_NEAR(phase, 0.0, 1e-8) << point;
    }
}

// y = 10^17 tan x stops near its first pole, at x = -14.35, its row past
// 64 bits: its zeros at -4pi .. 4pi lie beyond the columns it reached.
TEST(PointsAction, ReadsOnlyTheColumnsACurveReachedBeforeItsFault)
{
    const TraceRun run = runTrace(curve("tan1", {"1e17", "1", "0", "0"}) + "points\n");
    EXPECT_EQ(run.eventsStartingWith("error "), std::vector<std::string>{"error Invalid floating point operation."});
    EXPECT_EQ(run.eventsStartingWith("point "), std::vector<std::string>{});
}

TEST(PointsAction, WithACurvesNumberGivesWhereTheLastMeetsIt)
{
    // y = x - 3 and y = -2x + 3 meet where 3x = 6, at (2, -1).
    const std::string twoLines = curve("N4", {"1", "-3"}) + curve("N4", {"-2", "3"});
    EXPECT_EQ(readings(twoLines + "points 1\n"), std::vector<std::string>{"point intersection 2 -1"});
    // Number 2 is the last curve itself: the action is accepted and prints no point.
    EXPECT_EQ(readings(twoLines + "points 2\n"), std::vector<std::string>{});
    // Undo takes the last curve back, and blanking the canvas all before it.
    EXPECT_EQ(readings(twoLines + "undo\npoints\n"),
              (std::vector<std::string>{"point y-intercept 0 -3", "point zero 3 0"}));
    // y = 0x + 1 never reaches the axis, so only its intercept is left once N5 has removed both
    // lines.
    EXPECT_EQ(readings(twoLines + "click N5\n" + curve("N4", {"0", "1"}) + "points\n"),
              std::vector<std::string>{"point y-intercept 0 1"});
}

TEST(TableAction, ListsTheLogarithmUndefinedLeftOfTheAxis)
{
    EXPECT_EQ(readings(curve("N14", {"1", "10", "1", "0"}) + "table -2 2 0.5\n"),
              (std::vector<std::string>{"row -2 undefined", "row -1.5 undefined", "row -1 undefined",
                                        "row -0.5 undefined", "row 0 undefined", "row 0.5 -0.3010299957",
                                        "row 1 0", "row 1.5 0.1760912591", "row 2 0.3010299957"}));
}

TEST(ReadingActions, PrintNothingElseAndAreNotRecorded)
{
    const std::string parabola = curve("N7", {"1", "-2", "-3"});
    const TraceRun plain = runTrace(parabola + "record\n");
    // record comes last in both scripts, so a reading that had entered the record, or set a pixel,
    // would leave an extra event after the filtering below.
    const TraceRun read = runTrace(parabola + "points\ntable 0 1 1\npoints 1\nrecord\n");
    std::vector<std::string> rest = read.eventsNotStartingWith("point ");
    std::erase_if(rest, [](const std::string& line) { return line.starts_with("row "); });
    EXPECT_EQ(rest, plain.events);
}

TEST(ReadingActions, SayWhatIsWrong)
{
    // One curve on the canvas, which is why the messages give the range as 1 to 1.
    const std::string line = curve("N4", {"1", "0"});
    const struct {
        std::string script;
        const char* reason;
    } cases[] = {
        {"points\n", "no curve on the canvas to read"},
        {"table 0 1 1\n", "no curve on the canvas to read"},
        {line + "points 2\n", "points takes the number of a curve on the canvas, 1 to 1, got '2'"},
        {line + "points one\n", "points takes the number of a curve on the canvas, 1 to 1, got 'one'"},
        {line + "table 0 1\n", "table needs FROM, TO and STEP"},
        {line + "table 0 1 1 1\n", "table needs FROM, TO and STEP"},
        {line + "table 1e3 1 1\n", "FROM must be a decimal without an exponent, at most 30 digits, got '1e3'"},
        {line + "table 0 1 0\n", "the step of a table is not 0"},
        {line + "table 0 10000 1\n", "a table has at most 10000 rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const TraceRun run = runTrace(c.script);
        EXPECT_EQ(run.exitStatus, 2);
        // The ": " before the reason makes the whole message match from its start, whatever prefix
        // the diagnostics carry.
        EXPECT_TRUE(run.diagnostics.ends_with(std::string(": ") + c.reason + "\n")) << run.diagnostics;
    }
}

}  // namespace
}  // namespace kurvix::testing
