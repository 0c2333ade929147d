// SPDX-License-Identifier: MIT
// The kind commands and what "ok" reads of the fields: the caption and fields
// each kind shows, the texts that end the command before any point, and the
// fields it leaves alone. The curves themselves are in the tests of each
// family of kinds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

// Plays short scripts of clicks and field texts through runTrace and compares the printed events
// with exact lines. The parameterized cases each expect a single error event, while the other
// tests index into the event list or filter it by prefix. Every script starts a session of its
// own, so a kind must be clicked before Button1 can draw or parse anything.
struct FieldErrorCase {
    // Becomes the suffix of the test's name, so it must be unique and alphanumeric.
    const char* name;
    const char* script;
    const char* error;
};

class FieldErrors : public ::testing::TestWithParam<FieldErrorCase> {};

TEST_P(FieldErrors, EndTheCommandBeforeAnyPoint)
{
    const TraceRun run = runTrace(GetParam().script);
    EXPECT_EQ(run.exitStatus, 0);
    // Comparing the whole list also rules out a pixel before the error and a second error after
    // it.
    EXPECT_EQ(run.events, std::vector<std::string>{GetParam().error});
}

// Fields are parsed in order and the first bad one ends the command: with x in Edit1 and y in
// Edit2 only 'x' is reported. A field never set is empty, hence '' for b in EmptyB and for d in
// CubicParsesD. In TextKeptAsTyped the first space separates the arguments and the second belongs
// to the text.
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
    // Edit3 and Edit4 hold texts that would raise errors if N4 read them. Its b of 1e-400 is no
    // error and too small to move the line, so offset 0, event 300 of -300..300, stays on centre
    // row 320.
    const TraceRun run = runTrace("click N4\nset Edit1 1\nset Edit2 1e-400\nset Edit3 junk\nset Edit4 1e400\nclick Button1\n");
    ASSERT_EQ(run.events.size(), 601u);
    EXPECT_EQ(run.events[300], pixel(316, 320));
}

TEST(PlotCommand, WithoutASelectedKindOkDoesNothing)
{
    // The junk would give an error if it were parsed, so an empty list shows that the fields are
    // not read either.
    const TraceRun run = runTrace("set Edit1 junk\nclick Button1\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.events.empty());
}

TEST(KindCommands, CaptionAndFieldVisibility)
{
    // Each state follows two kind clicks, so fields shown by N13 must be hidden again by N4 and
    // the reverse, with their texts kept. Line k of the second state is event 16 + k: Edit3 is 9,
    // then 25.
    const TraceRun run = runTrace("set Edit3 7\nset Edit4 8\nclick N13\nclick N4\nstate\nclick N8\nclick N13\nstate\n");
    ASSERT_EQ(run.events.size(), 32u);  // two states of 16 lines
    EXPECT_EQ(run.events[0], "unit 20");
    EXPECT_EQ(run.events[1], "control Label1 visible \"y=ax+b   \"");
    EXPECT_EQ(run.events[2], "control Label2 visible \"函数输入区     \"");
    EXPECT_EQ(run.events[5], "control Label5 hidden \"c\"");
    EXPECT_EQ(run.events[6], "control Label6 hidden \"d\"");
    EXPECT_EQ(run.events[9], "control Edit3 hidden \"7\"");
    EXPECT_EQ(run.events[10], "control Edit4 hidden \"8\"");
    EXPECT_EQ(run.events[16], "unit 20");
    EXPECT_EQ(run.events[17], "control Label1 visible \"y=ax^3+bx^2+cx+d   \"");
    EXPECT_EQ(run.events[25], "control Edit3 visible \"7\"");
    EXPECT_EQ(run.events[26], "control Edit4 visible \"8\"");
}

TEST(KindCommands, EveryKindHasItsCaption)
{
    const TraceRun run = runTrace(
        "click N4\nstate\nclick N7\nstate\nclick N8\nstate\nclick sin1\nstate\nclick cos1\nstate\n"
        "click tan1\nstate\nclick N13\nstate\nclick N14\nstate\nclick N15\nstate\nclick N17\nstate\n"
        "click N18\nstate\n");
    // Same order as the clicks above; the trailing spaces are part of the captions.
    const std::vector<std::string> expected = {
        "y=ax+b   ", "y=ax^2+bx+c   ", "x^2/a+y^2/b=1  (a,b不能同时小于0)      ",
        "y=a*sin(bx+c*(pi))+d   ", "y=a*cos(bx+c*(pi))+d   ", "y=a*tan(bx+c*(pi))+d   ",
        "y=ax^3+bx^2+cx+d   ", "y=a*log(b,cx)+d   ", "y=a*log(bx,c)+d   ", "y=a*b^(cx)+d   ",
        "y=a*(bx)^c+d   "};
    const std::vector<std::string> labels = run.eventsStartingWith("control Label1 ");
    // Stops here on a mismatch, since the loop would otherwise index past the end of labels.
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(labels[i], "control Label1 visible \"" + expected[i] + "\"");
}

}  // namespace
}  // namespace kurvix::testing
