// Whole sessions played through kurvix-trace: what the user sees for a script
// of clicks and typed fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Plays scripts through runTrace and compares the events, in order, with values worked out by
// hand. A plotted curve has 601 points, i = -300 to 300, one pixel apart; at 20 pixels a unit x is
// i / 20 and the row is the centre row minus 20 * y. Event 300 is therefore the point at x = 0.
// Points outside the client area are events too. A state action adds 15 lines: the unit, then one
// line for each control in a fixed order, which is why the tests can look controls up by index.
TEST(PlotCommand, TheTypicalParabola)
{
    const TraceRun run = runTrace("click N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n");
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_EQ(run.events.size(), 601u);
    // x = -15 gives y = 67.5 + 45 + 2 = 114.5, so the row is 320 - 2290 = -1970, far above the
    // window.
    EXPECT_EQ(run.events.front(), pixel(16, -1970));
    EXPECT_EQ(run.events[300], pixel(316, 280));
    EXPECT_EQ(run.events.back(), pixel(616, -170));
}

TEST(PlotCommand, StraightLineColumnsAndRows)
{
    const TraceRun run = runTrace("click N4\nset Edit1 1\nset Edit2 -3\nclick Button1\n");
    ASSERT_EQ(run.events.size(), 601u);
    // x = -15 gives y = -18, so the row is 320 + 360 = 680. The column is 316.5 - 300 = 16.5,
    // rounded to 16.
    EXPECT_EQ(run.events[0], pixel(16, 680));
    // An odd width puts the centre on a half pixel: ties round to even, so
    // even columns take two offsets and odd columns none.
    EXPECT_EQ(run.events[1], pixel(18, 679));
    // 17.5 and 18.5 both round to 18, and the next offset, 19.5, rounds to 20.
    EXPECT_EQ(run.events[2], pixel(18, 678));
    EXPECT_EQ(run.events[3], pixel(20, 677));
    EXPECT_EQ(run.events[300], pixel(316, 380));
}

TEST(PlotCommand, EvenWidthGivesEachOffsetItsOwnColumn)
{
    const TraceRun run = runTrace("size 600 400\nclick N4\nset Edit1 0\nset Edit2 0\nclick Button1\n");
    // The centre is column 300 exactly, so nothing is rounded and the columns run from 0 to 600.
    ASSERT_EQ(run.events.size(), 601u);
    for (int i = 0; i < 601; ++i)
        EXPECT_EQ(run.events[static_cast<std::size_t>(i)], pixel(i, 200));
}

TEST(PlotCommand, CubicFollowsTheClientSizeAtTheMomentOfOk)
{
    // The size changes after the kind and the fields are set but before OK, so the centre must be
    // (100, 50) and not that of the starting window.
    const TraceRun run = runTrace(
        "click N13\nset Edit1 0.4\nset Edit2 -0.1\nset Edit3 -0.2\nset Edit4 -1.5\n"
        "size 200 100\nclick Button1\n");
    ASSERT_EQ(run.events.size(), 601u);
    // i = 0: the row is cy - u*d = 50 + 30.
    EXPECT_EQ(run.events[300], pixel(100, 80));
    // i = 20 (x = 1): y = 0.4 - 0.1 - 0.2 - 1.5 = -1.4, 28 pixels below the centre.
    EXPECT_EQ(run.events[320], pixel(120, 78));
}

TEST(PlotCommand, RowsBeyond32BitsWrapIntoView)
{
    // u*b = -2^32, so every row is 320 + 2^32, which narrows to 320.
    const TraceRun run = runTrace("click N4\nset Edit1 0\nset Edit2 -214748364.8\nclick Button1\n");
    ASSERT_EQ(run.events.size(), 601u);
    // With a slope of 0 both ends of the curve must lie in the same row.
    EXPECT_EQ(run.events[0], pixel(16, 320));
    EXPECT_EQ(run.events[600], pixel(616, 320));
}

TEST(PlotCommand, ARowBeyond64BitsEndsTheCurveWhereItOccurs)
{
    // Row = 320 - i*1.2e16 - 6e18 leaves the 64-bit range from i = 269 on.
    const TraceRun run = runTrace("click N4\nset Edit1 1.2e16\nset Edit2 3e17\nclick Button1\n");
    // The points i = -300 to 268 make 569 events, and the error is the 570th.
    ASSERT_EQ(run.events.size(), 570u);
    // The last point is i = 268: 316.5 + 268 = 584.5 rounds to 584. Only the column is compared.
    EXPECT_EQ(run.events[568].substr(0, 10), "pixel 584 ");
    EXPECT_EQ(run.events.back(), "error Invalid floating point operation.");
}

struct FieldErrorCase {
    const char* name;
    const char* script;
    // The whole event line expected, with the field's text quoted just as it was typed.
    const char* error;
};

class FieldErrors : public ::testing::TestWithParam<FieldErrorCase> {};

TEST_P(FieldErrors, EndTheCommandBeforeAnyPoint)
{
    const TraceRun run = runTrace(GetParam().script);
    // A field that cannot be parsed is an event the user sees, not a failure of the script, so the
    // status stays 0.
    EXPECT_EQ(run.exitStatus, 0);
    // Comparing the whole list also proves that no point comes before or after the error.
    EXPECT_EQ(run.events, std::vector<std::string>{GetParam().error});
}

// Where two fields are bad, the error names the one parsed first. A set action takes one blank as
// separator, so a second one belongs to the text. 1e400 is beyond the range of a double, and the
// last case leaves Edit4 empty.
INSTANTIATE_TEST_SUITE_P(
    PlotCommand, FieldErrors,
    ::testing::Values(
        FieldErrorCase{"EmptyB", "click N4\nset Edit1 1\nclick Button1\n",
                       "error '' is not a valid floating point value."},
        FieldErrorCase{"TextKeptAsTyped", "click N7\nset Edit1  1,5 \nclick Button1\n",
                       "error ' 1,5 ' is not a valid floating point value."},
        FieldErrorCase{"AIsParsedFirst", "click N4\nset Edit1 x\nset Edit2 y\nclick Button1\n",
                       "error 'x' is not a valid floating point value."},
        FieldErrorCase{"Overflow", "click N7\nset Edit1 1\nset Edit2 1e400\nset Edit3 1\nclick Button1\n",
                       "error Floating point overflow."},
        FieldErrorCase{"CubicParsesD", "click N13\nset Edit1 1\nset Edit2 1\nset Edit3 1\nclick Button1\n",
                       "error '' is not a valid floating point value."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PlotCommand, FieldsTheKindDoesNotReadAreNeverParsed)
{
    // Edit2 is read here: 1e-400 is too small for a double and counts as 0, which puts the point
    // at x = 0 in row 320. Edit3 and Edit4 would each give an error if they were parsed.
    const TraceRun run = runTrace("click N4\nset Edit1 1\nset Edit2 1e-400\nset Edit3 junk\nset Edit4 1e400\nclick Button1\n");
    ASSERT_EQ(run.events.size(), 601u);
    EXPECT_EQ(run.events[300], pixel(316, 320));
}

TEST(PlotCommand, WithoutASelectedKindOkDoesNothing)
{
    // The junk would show up as an error event if OK read the field at all.
    const TraceRun run = runTrace("set Edit1 junk\nclick Button1\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.events.empty());
}

TEST(Axes, CrossAndTicksOnTheStartingClientArea)
{
    const TraceRun run = runTrace("click N3\n");
    // Two axes of 801 pixels, then five rows and five columns of tick pixels with 801 ticks each:
    // 9612 in all.
    ASSERT_EQ(run.events.size(), 2u * 801 + 2u * 5 * 801);
    EXPECT_EQ(run.events[0], pixel(316, 0, "yellow"));
    EXPECT_EQ(run.events[800], pixel(316, 800, "yellow"));
    EXPECT_EQ(run.events[801], pixel(0, 320, "yellow"));
    // Horizontal ticks: rows 317..321, j = -400 first; vertical: columns 314..318.
    EXPECT_EQ(run.events[1602], pixel(316 - 8000, 317, "navy"));
    // Skips both axes and four tick rows; 400 more is j = 0, the tick at the centre.
    EXPECT_EQ(run.events[1602 + 4 * 801 + 400], pixel(316, 321, "navy"));
    EXPECT_EQ(run.events[1602 + 5 * 801], pixel(314, 320 - 8000, "navy"));
    EXPECT_EQ(run.events.back(), pixel(318, 320 + 8000, "navy"));
}

TEST(Axes, TickRowsDependOnTheParityOfTheHeight)
{
    // An odd height puts the centre on a half row, and ties round to even: 320.5 becomes 320,
    // 321.5 becomes 322. The expected top tick row fits three rows above the unrounded centre:
    // 317.5 and 318.5 both become 318.
    const struct {
        int height;
        int axisRow;
        int firstTickRow;
    } cases[] = {{640, 320, 317}, {641, 320, 318}, {643, 322, 318}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const TraceRun run = runTrace("size 633 " + std::to_string(c.height) + "\nclick N3\n");
        EXPECT_EQ(run.events[801], pixel(0, c.axisRow, "yellow"));
        EXPECT_EQ(run.events[1602 + 400], pixel(316, c.firstTickRow, "navy"));
        EXPECT_EQ(run.events[1602 + 4 * 801 + 400], pixel(316, c.firstTickRow + 4, "navy"));
    }
}

TEST(BlankCanvas, PaintsThe801SquareColumnByColumn)
{
    const TraceRun run = runTrace("size 1000 1000\nclick N5\n");
    ASSERT_EQ(run.events.size(), 801u * 801u);
    EXPECT_EQ(run.events[0], pixel(0, 0, "btnface"));
    EXPECT_EQ(run.events[1], pixel(0, 1, "btnface"));
    // The event for (x, y) is number x * 801 + y, so a new column starts at 801.
    EXPECT_EQ(run.events[801], pixel(1, 0, "btnface"));
    EXPECT_EQ(run.events.back(), pixel(800, 800, "btnface"));
}

TEST(KindCommands, CaptionAndFieldVisibility)
{
    // The texts of Edit3 and Edit4 are set first, to show that a field keeps its text while a kind
    // hides it.
    const TraceRun run = runTrace("set Edit3 7\nset Edit4 8\nclick N13\nclick N4\nstate\nclick N8\nclick N13\nstate\n");
    ASSERT_EQ(run.events.size(), 30u);  // two states of 15 lines
    EXPECT_EQ(run.events[0], "unit 20");
    EXPECT_EQ(run.events[1], "control Label1 visible \"y=ax+b   \"");
    EXPECT_EQ(run.events[2], "control Label2 visible \"函数输入区     \"");
    EXPECT_EQ(run.events[5], "control Label5 hidden \"c\"");
    EXPECT_EQ(run.events[6], "control Label6 hidden \"d\"");
    EXPECT_EQ(run.events[9], "control Edit3 hidden \"7\"");
    EXPECT_EQ(run.events[10], "control Edit4 hidden \"8\"");
    EXPECT_EQ(run.events[15], "unit 20");
    EXPECT_EQ(run.events[16], "control Label1 visible \"y=ax^3+bx^2+cx+d   \"");
    // The second state starts at 15, so this is the control that was number 9 in the first.
    EXPECT_EQ(run.events[24], "control Edit3 visible \"7\"");
    EXPECT_EQ(run.events[25], "control Edit4 visible \"8\"");
}

TEST(KindCommands, EveryKindHasItsCaption)
{
    const TraceRun run = runTrace(
        "click N4\nstate\nclick N7\nstate\nclick N8\nstate\nclick sin1\nstate\nclick cos1\nstate\n"
        "click tan1\nstate\nclick N13\nstate\nclick N14\nstate\nclick N15\nstate\nclick N17\nstate\n"
        "click N18\nstate\n");
    const std::vector<std::string> expected = {
        "y=ax+b   ", "y=ax^2+bx+c   ", "x^2/a+y^2/b=1  (a,b不能同时小于0)      ",
        "y=a*sin(bx+c*(pi))+d   ", "y=a*cos(bx+c*(pi))+d   ", "y=a*tan(bx+c*(pi))+d   ",
        "y=ax^3+bx^2+cx+d   ", "y=a*log(b,cx)+d   ", "y=a*log(bx,c)+d   ", "y=a*b^(cx)+d   ",
        "y=a*(bx)^c+d   "};
    // Each state gives one Label1 line, so the labels come in the order of the clicks.
    const std::vector<std::string> labels = run.eventsStartingWith("control Label1 ");
    // Must stop the test on a mismatch, because the loop indexes labels by the size of expected.
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(labels[i], "control Label1 visible \"" + expected[i] + "\"");
}

TEST(Window, StartsWithEveryControlInItsInitialState)
{
    const TraceRun run = runTrace("state\n");
    // The starting state the other tests change: unit 20, everything visible,
    // Label2 with five trailing blanks, the fields empty.
    EXPECT_EQ(run.events, ExpectedState().lines());
}

TEST(Window, HideShowHelpAboutAndExit)
{
    const TraceRun run = runTrace("click Button2\nclick N1\nstate\nclick Button3\nclick N11\nclick N12\nclick N6\nstate\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.events[14], "control Panel1 hidden \"\"");
    // 15 state lines, two messages and the close. The state after N6 adds nothing, so close is the
    // last event.
    ASSERT_EQ(run.events.size(), 18u);
    // rfind from position 0 tests only how the message begins; its line breaks appear in the event
    // as a backslash and an r.
    EXPECT_EQ(run.events[15].rfind("message 选择函数类型，输入参数即可\\r注意运行时窗体不要被其他挡住\\r"
                                   "若单位1过长，则可能会导致不可预料的错误\\rhttp",
                                   0),
              0u);
    EXPECT_EQ(run.events[16].rfind("message 官网：http", 0), 0u);
    EXPECT_EQ(run.events[17], "close");
}

TEST(Runner, EscapesFieldTexts)
{
    const TraceRun run = runTrace("set Edit1 a\\b\"c \nstate\n");
    // Event 7 follows the unit and six labels. The backslash and the quote each gain a backslash,
    // and the trailing blank is kept.
    EXPECT_EQ(run.events[7], "control Edit1 visible \"a\\\\b\\\"c \"");
}

TEST(Runner, StopsAtTheFirstBadLineWithItsNumber)
{
    const struct {
        const char* script;
        const char* lineNumber;
    } cases[] = {{"# comment\n\nclick N99\nclick N3\n", "line 3"},
                 {"size 10\n", "line 1"},
                 {"size -1 5\n", "line 1"},
                 {"set Label1 x\n", "line 1"},
                 {"state\nfly\nstate\n", "line 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const TraceRun run = runTrace(c.script);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.diagnostics.find(c.lineNumber), std::string::npos) << run.diagnostics;
        // The first script has a good click N3 after its bad line; no pixel shows that it was not
        // run.
        EXPECT_TRUE(run.eventsStartingWith("pixel").empty());
    }
}

}  // namespace
}  // namespace kurvix::testing
