// SPDX-License-Identifier: MIT
// The dynamic graph: its values exact in decimal and its refusals, then
// played as a family of curves or as one moving curve, against the same
// plots typed by hand, with values the kind refuses and a stop.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "drawing/dynamic_graph.h"
#include "picture_host.h"

namespace kurvix::testing {
namespace {

using Values = std::vector<std::string>;

// Checks dynamicGraphValues against a table of ranges, then runs playDynamicGraph on a Graphed
// fixture and compares it with a second fixture whose values are entered one at a time through
// plot(). Two things are compared: the pixels, and the lines of the recorded actions, since a
// picture can look right while the record holds too many commands. The two fixtures must be set up
// alike, down to every coefficient, or the comparison means nothing. The callback handed to
// playDynamicGraph decides after a curve whether the run goes on.
struct RangeCase {
    DynamicGraphRange range;
    char separator;
    std::variant<Values, std::string> expected;
};

// The sign of the step is ignored and the endpoints give the direction: 0 to 1 by -0.3 climbs to
// 0.9, because 1.2 would pass the end. With the flag set, the third text is a count: 4 curves from
// 0 to 1 lie a third apart and come out as 0, 0.33, 0.67, 1. The limits are tested from both
// sides: 0 to 999 gives exactly 1000 values, while 0 to 1000 would give 1001 and is refused.
const RangeCase kRangeCases[] = {
    {{"-1", "1", "0.1"}, '.', Values{"-1",  "-0.9", "-0.8", "-0.7", "-0.6", "-0.5", "-0.4",
                                     "-0.3", "-0.2", "-0.1", "0",    "0.1",  "0.2",  "0.3",
                                     "0.4",  "0.5",  "0.6",  "0.7",  "0.8",  "0.9",  "1"}},
    {{"0.5", "3", "0.5"}, '.', Values{"0.5", "1", "1.5", "2", "2.5", "3"}},
    {{"3", "0.5", "0.5"}, '.', Values{"3", "2.5", "2", "1.5", "1", "0.5"}},
    {{"0", "1", "-0.3"}, '.', Values{"0", "0.3", "0.6", "0.9"}},
    {{"0", "1", "4", true}, '.', Values{"0", "0.33", "0.67", "1"}},
    {{"1", "-1", "3", true}, '.', Values{"1", "0", "-1"}},
    {{"2,5", "2,5", "1", true}, ',', Values{"2,5"}},
    {{"0", "1", "0,25"}, ',', Values{"0", "0,25", "0,5", "0,75", "1"}},
    {{"0", "999", "1"}, '.', Values(1000)},
    {{"0", "1", "0"}, '.', std::string("步长不能为 0。")},
    {{"0", "1000", "1"}, '.', std::string("从起点到终点按这个步长要画 1000 条以上的曲线；至多 1000 条。")},
    {{"0", "1000000000", "1"}, '.', std::string("从起点到终点按这个步长要画 1000 条以上的曲线；至多 1000 条。")},
    {{"abc", "1", "1"}, '.', std::string("起点须是不带指数、至多 30 位数字的小数，如 -1.5；“abc”不是。")},
    {{"0", "1e3", "1"}, '.', std::string("终点须是不带指数、至多 30 位数字的小数，如 -1.5；“1e3”不是。")},
    {{"0", "1", std::string(31, '1')}, '.',
     std::string("步长须是不带指数、至多 30 位数字的小数，如 -1.5；“" + std::string(31, '1') + "”不是。")},
    {{"0", "1", "1001", true}, '.', std::string("曲线条数须是 1 到 1000 之间的整数；“1001”不是。")},
    {{"0", "1", "1000000000000000000000", true}, '.',
     std::string("曲线条数须是 1 到 1000 之间的整数；“1000000000000000000000”不是。")},
    {{"0", "1", "0", true}, '.', std::string("曲线条数须是 1 到 1000 之间的整数；“0”不是。")},
    {{"0", "1", "2.5", true}, '.', std::string("曲线条数须是 1 到 1000 之间的整数；“2.5”不是。")},
};

TEST(DynamicGraph, ValuesAreExactInDecimalAndBounded)
{
    for (const RangeCase& range : kRangeCases) {
        SCOPED_TRACE(range.range.from + " .. " + range.range.to + " / " + range.range.stepOrCount);
        const auto values = dynamicGraphValues(range.range, range.separator);
        // Values(1000) holds empty strings, so an empty first element means that only the number
        // of values is checked. Every other row compares the whole variant, so a refusal where
        // values were expected fails too.
        if (const auto* expected = std::get_if<Values>(&range.expected); expected && expected->front().empty())
            EXPECT_EQ(std::get<Values>(values).size(), expected->size());
        else
            EXPECT_EQ(values, range.expected);
    }
}

struct Graphed {
    // The host is declared before the drawing because the drawing is constructed from it; members
    // are destroyed in reverse, so the host also outlives it.
    PictureHost host;
    Drawing drawing{host, '.'};

    // The axes and the sine a = 1, b = 1, c = 0, d = 0 selected, or another
    // kind, with the text of a typed function.
    explicit Graphed(const char* kind = "sin1", const char* typedFunction = "")
    {
        drawing.core().panel().setText(kFormulaField, typedFunction);
        coverWithControls(host.picture(), drawing.core().panel());
        drawing.core().FormShow();
        drawing.core().click("N3");
        drawing.core().click(kind);
        // Fills in the coefficients without clicking Button1, so a new fixture has no curve yet
        // and can serve as the picture expected after an undo.
        for (const auto& [field, text] : {std::pair{ControlId::Edit1, "1"}, std::pair{ControlId::Edit2, "1"},
                                          std::pair{ControlId::Edit3, "0"}, std::pair{ControlId::Edit4, "0"}})
            drawing.core().panel().setText(field, text);
    }
    // The other fields keep their texts, and nothing is cleared here, so repeated calls build up a
    // family.
    void plot(ControlId field, const std::string& value)
    {
        drawing.core().panel().setText(field, value);
        drawing.core().click("Button1");
    }
    std::vector<Argb> pixels()
    {
        const Picture& picture = host.picture();
        const auto width = static_cast<std::size_t>(picture.clientWidth());
        // Row y starts at width * y, so equal vectors mean equal pictures, pixel for pixel.
        std::vector<Argb> all(width * static_cast<std::size_t>(picture.clientHeight()));
        for (std::int32_t y = 0; y < picture.clientHeight(); ++y)
            picture.copyRow(y, kNeverDrawn, all.data() + width * static_cast<std::size_t>(y));
        return all;
    }
    std::vector<std::string> record() const
    {
        std::vector<std::string> lines;
        for (const DrawingAction& action : drawing.actions())
            lines.push_back(action.line());
        return lines;
    }
};

// Six values; the last, 3, is the one a moving curve must be left showing.
const Values kAmplitudes{"0.5", "1", "1.5", "2", "2.5", "3"};

TEST(DynamicGraph, AFamilyIsTheCurvesTypedByHand)
{
    Graphed graph;
    int pauses = 0;
    // The callback counts its calls and returns true each time, so the run is never stopped.
    const DynamicGraphOutcome outcome =
        playDynamicGraph(graph.drawing, ControlId::Edit1, kAmplitudes, true, [&pauses] { return ++pauses > 0; });
    EXPECT_TRUE(outcome.refused.empty());
    EXPECT_FALSE(outcome.stopped);
    // Six curves have five gaps: there is no pause after the last one.
    EXPECT_EQ(pauses, 5);

    Graphed byHand;
    for (const std::string& amplitude : kAmplitudes)
        byHand.plot(ControlId::Edit1, amplitude);
    EXPECT_TRUE(graph.pixels() == byHand.pixels());
    EXPECT_EQ(graph.record(), byHand.record());
}

// The sine, and the same curve as a typed function, whose text each replay
// of the moving curve must keep.
TEST(DynamicGraph, AMovingCurveEndsAsItsLastValueAloneInOneCommand)
{
    for (const auto& [kind, typedFunction] : {std::pair{"sin1", ""}, std::pair{"N21", "a*sin(b*x+c*pi)+d"}}) {
        SCOPED_TRACE(kind);
        Graphed graph(kind, typedFunction);
        playDynamicGraph(graph.drawing, ControlId::Edit1, kAmplitudes, false, [] { return true; });

        Graphed byHand(kind, typedFunction);
        // Only the last value is entered, so any pixel or action left over from the five earlier
        // amplitudes makes the comparisons fail.
        byHand.plot(ControlId::Edit1, "3");
        EXPECT_TRUE(graph.pixels() == byHand.pixels());
        EXPECT_EQ(graph.record(), byHand.record());
        // A single undo must bring back the picture without a curve, which shows that the whole
        // run counts as one command.
        graph.drawing.undo();
        EXPECT_TRUE(graph.pixels() == Graphed(kind, typedFunction).pixels());
    }
}

// y = b^(cx) with b = 10 overflows the rows from c = 2 on.
TEST(DynamicGraph, SkipsTheValuesTheKindRefusesAndStopsWhenAsked)
{
    for (const bool keepEach : {true, false}) {
        SCOPED_TRACE(keepEach ? "family" : "moving");
        Graphed graph("N17");
        graph.drawing.core().panel().setText(ControlId::Edit2, "10");
        // The refused 2 stands between two good values and the refused 3 comes last, so the run
        // must both carry on after a refusal and end properly on one.
        const DynamicGraphOutcome outcome =
            playDynamicGraph(graph.drawing, ControlId::Edit3, {"0.5", "2", "1", "3"}, keepEach, [] { return true; });
        // An assertion, because the lines below index the second refusal.
        ASSERT_EQ(outcome.refused.size(), 2U);
        EXPECT_EQ(outcome.refused[1].value, "3");
        EXPECT_EQ(outcome.refused[1].error, "Invalid floating point operation.");
        // The field goes back to the last value that could be drawn, not the last one tried.
        EXPECT_EQ(graph.drawing.core().panel().text(ControlId::Edit3), "1");

        Graphed byHand("N17");
        byHand.drawing.core().panel().setText(ControlId::Edit2, "10");
        // A family keeps the curves for 0.5 and 1; a moving curve keeps just the one for 1.
        if (keepEach)
            byHand.plot(ControlId::Edit3, "0.5");
        byHand.plot(ControlId::Edit3, "1");
        EXPECT_TRUE(graph.pixels() == byHand.pixels());
        EXPECT_EQ(graph.record(), byHand.record());
        EXPECT_EQ(refusedValuesText("c", outcome.refused),
                  "以下 2 个 c 值无法作图，已跳过：\nc = 2：Invalid floating point operation.\n"
                  "c = 3：Invalid floating point operation.");
    }

    Graphed stopped;
    int pauses = 0;
    const DynamicGraphOutcome outcome =
        playDynamicGraph(stopped.drawing, ControlId::Edit1, kAmplitudes, true, [&pauses] { return ++pauses < 2; });
    EXPECT_TRUE(outcome.stopped);
    Graphed byHand;
    byHand.plot(ControlId::Edit1, "0.5");
    byHand.plot(ControlId::Edit1, "1");
    EXPECT_TRUE(stopped.pixels() == byHand.pixels());
}

}  // namespace
}  // namespace kurvix::testing
