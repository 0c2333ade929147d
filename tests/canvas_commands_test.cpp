// SPDX-License-Identifier: MIT
// The axes and the blank canvas, pixel by pixel in the order they are set.

#include <gtest/gtest.h>

#include <string>

#include "input/control_layout.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Runs short scripts through runTrace and checks the recorded pixels by index, so a changed
// drawing order fails just like a wrong position. The axes come as 801 pixels down, 801 across,
// then five tick rows and five tick columns of 801 each, which gives offsets such as 1602 + 5 *
// 801. The blank canvas is one square, column after column.
TEST(Axes, CrossAndTicksOnTheStartingClientArea)
{
    const TraceRun run = runTrace("click N3\n");
    ASSERT_EQ(run.events.size(), kAxesPixels);
    EXPECT_EQ(run.events[0], pixel(316, 0, "yellow"));
    EXPECT_EQ(run.events[800], pixel(316, 800, "yellow"));
    EXPECT_EQ(run.events[801], pixel(0, 320, "yellow"));
    // Horizontal ticks: rows 317..321, j = -400 first; vertical: columns 314..318.
    EXPECT_EQ(run.events[1602], pixel(316 - 8000, 317, "navy"));
    // Ticks are 20 pixels apart, so j = -400 lies 8000 pixels out, and index 400 of a run is j =
    // 0.
    EXPECT_EQ(run.events[1602 + 4 * 801 + 400], pixel(316, 321, "navy"));
    EXPECT_EQ(run.events[1602 + 5 * 801], pixel(314, 320 - 8000, "navy"));
    EXPECT_EQ(run.events.back(), pixel(318, 320 + 8000, "navy"));
}

TEST(Axes, TickRowsDependOnTheParityOfTheHeight)
{
    // The rows match rounding halves to even: for 641, 320.5 gives 320 and 317.5 gives 318; for
    // 643, 321.5 gives 322 and 318.5 gives 318.
    const struct {
        int height;
        int axisRow;
        int firstTickRow;
    } cases[] = {{640, 320, 317}, {641, 320, 318}, {643, 322, 318}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const TraceRun run = runTrace("size " + std::to_string(kStartingClientSize.width) + " " +
                                      std::to_string(c.height) + "\nclick N3\n");
        EXPECT_EQ(run.events[801], pixel(0, c.axisRow, "yellow"));
        EXPECT_EQ(run.events[1602 + 400], pixel(316, c.firstTickRow, "navy"));
        EXPECT_EQ(run.events[1602 + 4 * 801 + 400], pixel(316, c.firstTickRow + 4, "navy"));
    }
}

TEST(BlankCanvas, PaintsThe801SquareColumnByColumn)
{
    const TraceRun run = runTrace("size 1000 1000\nclick N5\n");
    ASSERT_EQ(run.events.size(), kBlankCanvasPixels);
    EXPECT_EQ(run.events[0], pixel(0, 0, "btnface"));
    EXPECT_EQ(run.events[1], pixel(0, 1, "btnface"));
    EXPECT_EQ(run.events[801], pixel(1, 0, "btnface"));
    EXPECT_EQ(run.events.back(), pixel(800, 800, "btnface"));
}

}  // namespace
}  // namespace kurvix::testing
