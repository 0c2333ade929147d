// SPDX-License-Identifier: MIT
// The typed function as a kind among the others, played through the runner:
// its menu item and panel, what "ok" reads and in which order, the record
// and replay of its text, and stepping a number inside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "drawing/drawing_action.h"
#include "drawing/drawing_file.h"
#include "input/controls.h"
#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// The state the script's last line, `state`, prints.
std::vector<std::string> lastState(const std::string& script)
{
    const std::vector<std::string> events = runTrace(script).events;
    const std::size_t lines = kControlCount + 1;
    return events.size() < lines ? events : std::vector<std::string>(events.end() - lines, events.end());
}

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The panel while the typed kind is selected: Label1 "y=", every letter and
// field shown, the typed function's field too.
ExpectedState typedKindPanel() { return ExpectedState().text("Label1", "y=").show({"Edit5"}); }

struct PanelCase {
    const char* name;
    const char* script;  // ends with the command whose state is checked
    ExpectedState expected;

    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

class TypedKindPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(TypedKindPanel, FollowsEachCommand)
{
    EXPECT_EQ(lastState(std::string(GetParam().script) + "state\n"), GetParam().expected.lines());
}

INSTANTIATE_TEST_SUITE_P(
    , TypedKindPanel,
    ::testing::Values(
        PanelCase{"ChosenShowsEveryFieldAndItsOwn", "click N4\nclick N21\n", typedKindPanel()},
        PanelCase{"AnotherKindHidesItKeepingTheText", "click N21\nset Edit5 x^2\nclick N13\n",
                  ExpectedState().text("Label1", "y=ax^3+bx^2+cx+d   ").text("Edit5", "x^2")},
        PanelCase{"TheLineHidesItWithCAndD", "click N21\nclick N4\n",
                  ExpectedState().text("Label1", "y=ax+b   ").hide({"Label5", "Edit3", "Label6", "Edit4"})},
        PanelCase{"TheSettingsHideItLast", "click N21\nset Edit5 x\nclick N19\n",
                  ExpectedState()
                      .text("Label2", "设置单位1长度(单位：像素)        ")
                      .text("Edit1", "20")
                      .text("Edit5", "x")
                      .hide({"Edit3", "Label6", "Edit4", "Label5", "Label4", "Edit2", "Label3"})},
        // The apply step leaves it: shown, with Label1 "y=" still.
        PanelCase{"ChosenInTheSettingsStaysAfterTheApply",
                  "click N19\nset Edit1 10\nclick N21\nset Edit5 x\nclick Button1\n",
                  typedKindPanel().unit(10).text("Label2", "函数输入区   ").text("Edit1", "10").text("Edit5", "x")}),
    [](const auto& param) { return std::string(param.param.name); });

// The demonstration neither shows nor clears it: its state afterwards is the
// one it leaves without a typed function, but for that field's text.
TEST(TypedKind, TheDemonstrationLeavesItsField)
{
    std::vector<std::string> expected = lastState("click N4\nclick N20\nstate\n");
    ASSERT_EQ(expected.back(), "control Edit5 hidden \"\"");
    expected.back() = "control Edit5 hidden \"x\"";
    EXPECT_EQ(lastState("click N21\nset Edit5 x\nclick N4\nclick N20\nstate\n"), expected);
}

// The page's first example: y = x^2 at i = 40 on 633 × 640 with u = 20.
TEST(TypedKind, PlotsTheSquareThroughItsPoint)
{
    const TraceRun run = runTrace("click N21\nset Edit5 x^2\nclick Button1\n");
    EXPECT_TRUE(run.eventsStartingWith("error ").empty());
    const std::vector<std::string> pixels = run.eventsStartingWith("pixel ");
    EXPECT_EQ(pixels.size(), 601u);
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), pixel(356, 240)), pixels.end());
}

// 1/x has no point at x = 0 and goes on: both branches, no error.
TEST(TypedKind, LeavesOutThePointWhereTheFunctionIsUndefined)
{
    const TraceRun run = runTrace("click N21\nset Edit5 1/x\nclick Button1\n");
    EXPECT_TRUE(run.eventsStartingWith("error ").empty());
    const std::vector<std::string> pixels = run.eventsStartingWith("pixel ");
    ASSERT_EQ(pixels.size(), 600u);
    EXPECT_EQ(pixels.front(), pixel(16, 321));    // x = -15
    EXPECT_EQ(pixels.back(), pixel(616, 319));    // x = 15
}

// A text the grammar refuses is reported before anything is read or drawn:
// fields a–d hold no number here, and the error is the text's, naming a
// character.
TEST(TypedKind, RefusesABadTextBeforeReadingAnyField)
{
    for (const char* text : {"sin x", "x^2 + (1", "a*x + (1", "2 3"}) {
        SCOPED_TRACE(text);
        const TraceRun run =
            runTrace("click N21\nset Edit1 junk\nset Edit5 " + std::string(text) + "\nclick Button1\n");
        EXPECT_EQ(run.exitStatus, 0);
        ASSERT_EQ(run.events.size(), 1u);
        EXPECT_EQ(run.events[0].rfind("error ", 0), 0u);
        EXPECT_NE(run.events[0].find("个字符"), std::string::npos) << run.events[0];
    }
}

// Only the fields the text names are read, in the order a, b, c, d: b holds
// no number and is never read, c is read before d.
TEST(TypedKind, ReadsOnlyTheFieldsItNamesInOrder)
{
    const TraceRun run = runTrace(
        "click N21\nset Edit1 1\nset Edit2 junk\nset Edit3 c?\nset Edit4 d?\nset Edit5 d + a*x + c\nclick Button1\n");
    EXPECT_EQ(run.events, std::vector<std::string>{"error 'c?' is not a valid floating point value."});
}

// A drawing keeps the text as typed, full-width brackets, bars and a control
// character included, and replays it to the same pixels: the record, played
// as a script, records itself again.
TEST(TypedKind, RecordsItsTextAsTypedAndReplaysIt)
{
    const std::string script = "click N21\nset Edit5 （|x| − 3）×（|x| + 1）÷4\nclick Button1\n"
                               "set-escaped Edit5 |x|\\x0d\nclick N3\n"
                               "set Edit5 a|x| - 2\nset Edit1 2\nclick Button1\nrecord\n";
    const TraceRun first = runTrace(script);
    std::string replay;
    std::vector<std::string> recordLines;
    for (const std::string& line : first.eventsStartingWith("record ")) {
        recordLines.push_back(line.substr(7));
        replay += line.substr(7) + "\n";
    }
    ASSERT_TRUE(std::holds_alternative<std::vector<DrawingAction>>(readDrawing(replay)));
    for (const char* line : {"set Edit5 （|x| − 3）×（|x| + 1）÷4", "set-escaped Edit5 |x|\\x0d", "set Edit5 a|x| - 2"})
        EXPECT_NE(std::find(recordLines.begin(), recordLines.end(), line), recordLines.end()) << line;
    const TraceRun second = runTrace(replay + "record\n");
    EXPECT_FALSE(first.eventsStartingWith("pixel ").empty());
    EXPECT_EQ(second.eventsStartingWith("pixel "), first.eventsStartingWith("pixel "));
    EXPECT_EQ(second.eventsStartingWith("record "), first.eventsStartingWith("record "));
}

// Up after the 2 of 2.5*sin(x) makes it 2.6*sin(x) and moves the one curve:
// the picture and the record are those of 2.6 typed and plotted; a caret
// touching no number changes nothing.
TEST(TypedKind, SteppingANumberInTheTextReplacesThePlot)
{
    const std::string typed = "click N21\nset Edit5 2.5*sin(x)\nclick Button1\n";
    const std::string steppedPicture = ::testing::TempDir() + "typed-stepped.png";
    const std::string directPicture = ::testing::TempDir() + "typed-direct.png";
    const TraceRun stepped =
        runTrace(typed + "step Edit5 3 1\nstep Edit5 6 1\nsave " + steppedPicture + "\nrecord\n");
    const TraceRun direct =
        runTrace("click N21\nset Edit5 2.6*sin(x)\nclick Button1\nsave " + directPicture + "\nrecord\n");
    EXPECT_TRUE(stepped.eventsStartingWith("error ").empty());
    EXPECT_EQ(stepped.eventsStartingWith("record "), direct.eventsStartingWith("record "));
    EXPECT_EQ(contentsOf(steppedPicture), contentsOf(directPicture));
    // One undo takes the plot and its step back whole.
    EXPECT_EQ(lastState(typed + "step Edit5 3 1\nundo\nstate\n"), typedKindPanel().text("Edit5", "2.6*sin(x)").lines());
}

// A step that would make the text longer than a field holds is refused and
// leaves the text and the picture as they were.
TEST(TypedKind, SteppingPastTheFieldsLengthIsRefused)
{
    const std::string longest = "x+9" + std::string(kLongestFieldText - 3, ' ');
    const TraceRun run = runTrace("click N21\nset Edit5 " + longest + "\nstep Edit5 3 1\nstate\n");
    EXPECT_EQ(run.eventsStartingWith("error "), std::vector<std::string>{"error 输入框的文字最多 1000 个字符"});
    EXPECT_TRUE(run.eventsStartingWith("pixel ").empty());
    EXPECT_EQ(run.events.back(), "control Edit5 visible \"" + longest + "\"");
}

}  // namespace
}  // namespace kurvix::testing
