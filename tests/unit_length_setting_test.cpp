// SPDX-License-Identifier: MIT
// The unit-length setting played through kurvix-trace: the one-field form,
// the apply step at the end of "ok", and what a failed apply leaves.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "trace_harness.h"

namespace kurvix::testing {
namespace {

constexpr const char* kPrompt = "设置单位1长度(单位：像素)        ";
constexpr const char* kRestoredTitle = "函数输入区   ";
constexpr const char* kClearingMessage = "message 下面清除画布";

ExpectedState settingsForm(int unit, std::string_view edit1)
{
    return ExpectedState().unit(unit).text("Label2", kPrompt).text("Edit1", edit1).hide(
        {"Edit3", "Label6", "Edit4", "Label5", "Label4", "Edit2", "Label3"});
}

ExpectedState restoredPanel(int unit, std::string_view edit1)
{
    return ExpectedState().unit(unit).text("Label2", kRestoredTitle).text("Edit1", edit1);
}

TEST(UnitLengthSetting, OkInTheFormRedrawsTheEmptyCrossAtTheNewUnit)
{
    const TraceRun run = runTrace(
        "click N13\nclick N19\nstate\n"
        "set Edit1 10\nclick Button1\nstate\n"
        "click N19\nstate\n");

    // The form clears the selected kind and shows the unit in force.
    std::vector<std::string> expected = settingsForm(20, "20").lines();
    expected.push_back(kClearingMessage);
    expected = concatenated(expected, restoredPanel(10, "10").lines());
    expected = concatenated(expected, settingsForm(10, "10").lines());
    EXPECT_EQ(run.eventsNotStartingWith("pixel "), expected);

    const std::size_t blankStart = 17;  // after the form's state and the message
    ASSERT_EQ(run.events.size(), blankStart + kBlankCanvasPixels + kAxesPixels + 32);
    EXPECT_EQ(run.events[blankStart], pixel(0, 0, "btnface"));
    EXPECT_EQ(run.events[blankStart + kBlankCanvasPixels - 1], pixel(800, 800, "btnface"));
    // The first stroke of the ticks across the horizontal axis, one every 10 pixels.
    const std::size_t firstTick = blankStart + kBlankCanvasPixels + 2 * 801;
    for (int j = -400; j <= 400; ++j)
        EXPECT_EQ(run.events[firstTick + static_cast<std::size_t>(j + 400)], pixel(316 + 10 * j, 317, "navy"));
}

struct ApplyCase {
    const char* name;
    const char* edit1;
    std::optional<int> appliedUnit;  // nothing when the text is rejected

    friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

class ApplyTexts : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyTexts, OnlyAWholeNumberLeavesTheForm)
{
    const ApplyCase& c = GetParam();
    const TraceRun run = runTrace(std::string("click N19\nset Edit1 ") + c.edit1 + "\nclick Button1\nstate\n");
    if (c.appliedUnit) {
        EXPECT_EQ(run.eventsNotStartingWith("pixel "),
                  concatenated({kClearingMessage}, restoredPanel(*c.appliedUnit, c.edit1).lines()));
        EXPECT_EQ(run.eventsStartingWith("pixel ").size(), kBlankCanvasPixels + kAxesPixels);
    } else {
        // The form and the unit stay, so the user can correct the text.
        EXPECT_EQ(run.events,
                  concatenated({"error '" + std::string(c.edit1) + "' is not a valid integer value."},
                               settingsForm(20, c.edit1).lines()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    UnitLengthSetting, ApplyTexts,
    ::testing::Values(ApplyCase{"Fraction", "1.5", std::nullopt},
                      ApplyCase{"TrailingBlank", "20 ", std::nullopt},
                      ApplyCase{"Empty", "", std::nullopt},
                      ApplyCase{"LeadingBlank", " 15", 15},
                      ApplyCase{"Negative", "-5", -5},
                      ApplyCase{"Hexadecimal", "$1E", 30}),
    [](const auto& param) { return std::string(param.param.name); });

struct KindInTheFormCase {
    const char* name;
    const char* edit1;
    std::vector<std::string> afterTheCurve;  // every event but pixels

    friend void PrintTo(const KindInTheFormCase& c, std::ostream* os) { *os << c.name; }
};

class KindChosenInTheForm : public ::testing::TestWithParam<KindInTheFormCase> {};

// The straight line reads Edit1 as a and Edit2, hidden by the form, as b.
TEST_P(KindChosenInTheForm, PlotsAtTheOldUnitThenAppliesEdit1)
{
    const KindInTheFormCase& c = GetParam();
    const TraceRun run =
        runTrace(std::string("set Edit2 1\nclick N19\nclick N4\nset Edit1 ") + c.edit1 + "\nclick Button1\nstate\n");
    ASSERT_GT(run.events.size(), 601u);
    // At i = 0 the row is cy - u*b: 20 pixels above the centre at the old unit.
    EXPECT_EQ(run.events[300], pixel(316, 300));
    // The whole curve comes before the apply step's message or error.
    EXPECT_TRUE(run.events[600].starts_with("pixel 616 ")) << run.events[600];
    EXPECT_FALSE(run.events[601].starts_with("pixel ")) << run.events[601];
    EXPECT_EQ(run.eventsNotStartingWith("pixel "), c.afterTheCurve);
}

INSTANTIATE_TEST_SUITE_P(
    UnitLengthSetting, KindChosenInTheForm,
    ::testing::Values(
        // The blanking that follows the message erases the curve.
        KindInTheFormCase{"WholeNumber", "10",
                          concatenated({kClearingMessage}, restoredPanel(10, "10")
                                                               .text("Label1", "y=ax+b   ")
                                                               .text("Edit2", "1")
                                                               .lines())},
        // The curve stays and the form with it.
        KindInTheFormCase{"Fraction", "0.5",
                          concatenated({"error '0.5' is not a valid integer value."},
                                       settingsForm(20, "0.5")
                                           .text("Label1", "y=ax+b   ")
                                           .text("Edit2", "1")
                                           .lines())}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UnitLengthSetting, ASecondOkAfterApplyingDoesNothing)
{
    // Were the form still recognised, "junk" would be rejected.
    const std::string applied = "click N19\nset Edit1 10\nclick Button1\nset Edit1 junk\n";
    const TraceRun twice = runTrace(applied + "click Button1\nstate\n");
    const TraceRun once = runTrace(applied + "state\n");
    ASSERT_EQ(once.events.front(), kClearingMessage);
    EXPECT_TRUE(twice.events == once.events);  // too long to print
}

}  // namespace
}  // namespace kurvix::testing
