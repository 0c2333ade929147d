// SPDX-License-Identifier: MIT
// The guided tour played through kurvix-trace: what it shows and when it
// pauses, what each of its stretches draws, what it leaves, and how an error
// ends it.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "guided_tour_expectations.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// The tour's field texts and clicks as a user would play them, with a `state`
// wherever the tour pauses.
constexpr const char* kTourByHand =
    "click N3\nstate\n"
    "set Edit1 1\nset Edit2 -3\nclick N4\nclick Button1\nstate\n"
    "set Edit1 0.3\nset Edit3 2\nclick N7\nclick Button1\nstate\n"
    "set Edit1 0.4\nset Edit2 -0.1\nset Edit3 -0.2\nset Edit4 -1.5\nclick N13\nclick Button1\nstate\n"
    "set Edit1 1\nset Edit2 1\nset Edit3 0.1666666667\nset Edit4 -1.5\nclick sin1\nclick Button1\nstate\n"
    "set Edit1 -16\nset Edit2 25\nclick N8\nclick Button1\nstate\n"
    "click N19\nset Edit1 10\nclick Button1\nstate\n"
    "set Edit1 3\nset Edit2 3\nset Edit3 1\nclick N14\nclick Button1\nstate\n"
    "click N17\nclick Button1\nstate\n"
    "click N19\nset Edit1 20\nclick Button1\n";

const TraceRun& playedTour()
{
    static const TraceRun run = runTrace("click N20\nstate\n");
    return run;
}

// The pixel events cut into stretches by the events that start with `boundary`.
// Cut at the tour's pauses, stretch 0 holds steps 1 to 3, stretch k the step
// k + 3 for k up to 8, and stretch 9 the last two steps, which do not pause.
std::vector<std::vector<std::string>> pixelsBetween(const TraceRun& run, std::string_view boundary)
{
    std::vector<std::vector<std::string>> stretches(1);
    for (const std::string& event : run.events) {
        if (event.starts_with(boundary))
            stretches.emplace_back();
        else if (event.starts_with("pixel "))
            stretches.back().push_back(event);
    }
    return stretches;
}

TEST(GuidedTour, ShowsItsMessagesAndPausesInOrderAndRestoresThePanel)
{
    EXPECT_EQ(playedTour().exitStatus, 0);
    EXPECT_EQ(playedTour().eventsNotStartingWith("pixel "),
              concatenated(kTourShows, stateAfterTheTour().lines()));
}

TEST(GuidedTour, EachStepShowsItsMessagesBeforeItDraws)
{
    bool drawnSincePause = false;
    for (const std::string& event : playedTour().events) {
        if (event.starts_with("pause ")) {
            drawnSincePause = false;
        } else if (event.starts_with("pixel ")) {
            drawnSincePause = true;
        } else if (event.starts_with("message ")) {
            EXPECT_FALSE(drawnSincePause) << event;
        }
    }
}

TEST(GuidedTour, EachStretchDrawsWhatItsClicksDrawByHand)
{
    const std::vector<std::vector<std::string>> tour = pixelsBetween(playedTour(), "pause ");
    const std::vector<std::vector<std::string>> byHand = pixelsBetween(runTrace(kTourByHand), "unit ");
    ASSERT_EQ(tour.size(), 10u);
    ASSERT_EQ(byHand.size(), tour.size());
    for (std::size_t stretch = 0; stretch < tour.size(); ++stretch)
        EXPECT_TRUE(tour[stretch] == byHand[stretch]) << "stretch " << stretch;  // too long to print
}

TEST(GuidedTour, TheCrossAndPolynomialStepsDrawBeforeTheirPause)
{
    // The parabola's first point shows the "-3" the straight line left in Edit2.
    // The other curves' stretches are checked against the same clicks by hand.
    const struct {
        std::size_t stretch;
        const char* drawing;
        std::size_t pixels;
        std::string firstPixel;
    } cases[] = {
        {0, "axes", kAxesPixels, pixel(316, 0, "yellow")},
        {1, "straight line", 601, pixel(16, 680)},
        {2, "parabola", 601, pixel(16, -1970)},
        {3, "cubic", 601, pixel(16, 27740)},
        {6, "unit set to 10", kBlankCanvasPixels + kAxesPixels, pixel(0, 0, "btnface")},
        {9, "unit restored", kBlankCanvasPixels + kAxesPixels, pixel(0, 0, "btnface")},
    };
    const std::vector<std::vector<std::string>> tour = pixelsBetween(playedTour(), "pause ");
    ASSERT_EQ(tour.size(), 10u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        ASSERT_EQ(tour[c.stretch].size(), c.pixels);
        EXPECT_EQ(tour[c.stretch].front(), c.firstPixel);
    }
}

TEST(GuidedTour, AZeroUnitStopsItAtTheParabola)
{
    const TraceRun run = runTrace("click N19\nset Edit1 0\nclick Button1\nclick N20\nstate\n");
    EXPECT_EQ(run.eventsNotStartingWith("pixel "), tourStoppedByAZeroUnit());
    // With u = 0 the straight line still draws; the parabola fails on its first point.
    const std::vector<std::vector<std::string>> stretches = pixelsBetween(run, "pause ");
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_EQ(stretches[1].size(), 601u);
    EXPECT_TRUE(stretches[2].empty());
}

TEST(GuidedTour, RunsToItsEndBehindTheHiddenPanel)
{
    const TraceRun run = runTrace("click Button2\nclick N20\nstate\n");
    EXPECT_EQ(run.eventsNotStartingWith("pixel "),
              concatenated(kTourShows, stateAfterTheTour().hide({"Panel1"}).lines()));
    EXPECT_TRUE(run.eventsStartingWith("pixel ") == playedTour().eventsStartingWith("pixel "));
}

}  // namespace
}  // namespace kurvix::testing
