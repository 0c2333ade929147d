// The guided tour played through kurvix-trace: what it shows and when it
// pauses, what each of its stretches draws, what it leaves, and how an error
// ends it.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Everything the whole tour shows, in order; it pauses after each drawing but
// the last.
const std::vector<std::string> kTourShows = {
    "message 下面将要向您展示功能",
    "message 在运行时请不要运行其他程序",
    "message 下面建立坐标系",
    "pause 1000",
    "message 下面画一次函数",
    "pause 1000",
    "message 下面画二次函数",
    "pause 1000",
    "message 下面画三次函数",
    "pause 1000",
    "message 下面画sin图像",
    "pause 1000",
    "message 下面画双曲线",
    "pause 1000",
    "message 你是否觉得图像太多了？",
    "message 下面我们改变单位1长度",
    "message 下面清除画布",
    "pause 1000",
    "message 下面画对数函数",
    "pause 1000",
    "message 下面画指数函数",
    "pause 1000",
    "message 演示完毕，希望您有更多新发现",
    "message 下面一切恢复",
    "message 下面清除画布",
};

// The unit back at 20, the panel restored with every field empty, no kind.
ExpectedState stateAfterTheTour() { return ExpectedState().text("Label2", "函数输入区   "); }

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
    // The tour up to the parabola's message: steps 1 to 4 and the fifth's message.
    const std::vector<std::string> tourShown(kTourShows.begin(), kTourShows.begin() + 7);
    const std::vector<std::string> expected = concatenated(
        concatenated({"message 下面清除画布"}, tourShown),
        concatenated({"error Floating point division by zero."},
                     ExpectedState()
                         .unit(0)
                         .text("Label1", "y=ax^2+bx+c   ")
                         .text("Label2", "函数输入区   ")
                         .text("Edit1", "0.3")
                         .text("Edit2", "-3")
                         .text("Edit3", "2")
                         .hide({"Label6", "Edit4"})
                         .lines()));
    EXPECT_EQ(run.eventsNotStartingWith("pixel "), expected);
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
