// SPDX-License-Identifier: MIT
// A coefficient stepped and its curve moved: in place of the last plot of the
// selected kind, undone in one step, else as "ok"; what the kind refuses and
// a text that is no number leave the picture and the record; the separator
// the drawing's commands read the fields with.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "drawing/coefficient_step.h"
#include "drawing_session.h"

namespace kurvix::testing {
namespace {

using enum ControlId;

// A drawing on the starting client area with the axes drawn and `kind`
// selected, its fields holding `texts`.
struct StepSession : DrawingSession {
    StepSession(const char* kind, const FieldTexts& texts)
    {
        drawing.core().click("N3");
        drawing.core().click(kind);
        type(texts);
    }
    std::optional<std::string> step(ControlId field, int units) { return stepCoefficient(drawing, field, units); }
};

TEST(CoefficientStep, ReplacesTheLastPlotAndIsOneCommand)
{
    StepSession stepped("N7", {{Edit1, "1.0"}, {Edit2, "0"}, {Edit3, "0"}});
    const Moment axes = stepped.moment();
    stepped.drawing.core().click("Button1");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stepped.step(Edit1, 1), std::nullopt);
    EXPECT_EQ(stepped.drawing.core().panel().text(Edit1), "1.5");

    StepSession typedOnce("N7", {{Edit1, "1.5"}, {Edit2, "0"}, {Edit3, "0"}});
    typedOnce.drawing.core().click("Button1");
    const Moment plottedOnce = typedOnce.moment();
    EXPECT_TRUE(stepped.moment() == plottedOnce);
    EXPECT_EQ(recordOf(stepped.drawing), recordOf(typedOnce.drawing));

    stepped.drawing.undo();
    EXPECT_TRUE(stepped.moment().pixels == axes.pixels);
    EXPECT_EQ(stepped.drawing.core().panel().text(Edit1), "1.5");  // the text the plot read, as after any undo
    stepped.drawing.redo();
    EXPECT_TRUE(stepped.moment() == plottedOnce);
}

TEST(CoefficientStep, PlotsAsOkWhenTheLastCommandIsNoPlotOfTheKind)
{
    StepSession stepped("N7", {{Edit1, "0.25"}, {Edit2, "0"}, {Edit3, "0"}});
    // The line's plot is the last command: the parabola chosen after it is not replaced.
    stepped.drawing.core().click("N4");
    stepped.drawing.core().panel().setText(Edit2, "3");
    stepped.drawing.core().click("Button1");
    stepped.drawing.core().click("N7");
    EXPECT_EQ(stepped.step(Edit1, -10), std::nullopt);
    EXPECT_EQ(stepped.step(Edit1, 1), std::nullopt);

    StepSession typedOnce("N7", {{Edit1, "0.25"}, {Edit2, "0"}, {Edit3, "0"}});
    typedOnce.drawing.core().click("N4");
    typedOnce.drawing.core().panel().setText(Edit2, "3");
    typedOnce.drawing.core().click("Button1");
    typedOnce.drawing.core().click("N7");
    typedOnce.drawing.core().panel().setText(Edit1, "0.16");
    typedOnce.drawing.core().click("Button1");
    EXPECT_TRUE(stepped.moment() == typedOnce.moment());
    EXPECT_EQ(recordOf(stepped.drawing), recordOf(typedOnce.drawing));
}

// y = b^(cx) with b = 10: c = 2 overflows the rows part-way along the curve.
TEST(CoefficientStep, AValueTheKindRefusesLeavesThePictureAndTheRecord)
{
    for (const bool plottedBefore : {true, false}) {
        SCOPED_TRACE(plottedBefore ? "replacing a plot" : "as ok");
        StepSession stepped("N17", {{Edit1, "1"}, {Edit2, "10"}, {Edit3, "1"}, {Edit4, "0"}});
        const Moment axes = stepped.moment();
        if (plottedBefore)
            stepped.drawing.core().click("Button1");
        const Moment before = stepped.moment();
        const std::vector<std::string> record = recordOf(stepped.drawing);
        EXPECT_EQ(stepped.step(Edit3, 1), "Invalid floating point operation.");
        EXPECT_TRUE(stepped.moment().pixels == before.pixels);
        // No command more: the refused text only stands at the end, as typed text does.
        std::vector<std::string> expected = record;
        if (plottedBefore)
            expected.push_back("set Edit3 2");
        else
            std::ranges::replace(expected, std::string("set Edit3 1"), std::string("set Edit3 2"));
        EXPECT_EQ(recordOf(stepped.drawing), expected);
        // Back to c = 1: one plot however it came, undone in one step.
        EXPECT_EQ(stepped.step(Edit3, -1), std::nullopt);
        stepped.drawing.undo();
        EXPECT_TRUE(stepped.moment().pixels == axes.pixels);
    }
}

TEST(CoefficientStep, RefusesATextThatIsNoNumberAndOnlyStepsTheUnitLengthForm)
{
    StepSession stepped("N4", {{Edit1, "abc"}, {Edit2, "1"}});
    const Moment before = stepped.moment();
    EXPECT_EQ(stepped.step(Edit1, 1), "'abc' is not a valid floating point value.");
    EXPECT_TRUE(stepped.moment() == before);

    stepped.drawing.core().click("N19");
    const std::vector<std::string> record = recordOf(stepped.drawing);
    EXPECT_EQ(stepped.step(Edit1, 10), std::nullopt);
    EXPECT_EQ(stepped.drawing.core().panel().text(Edit1), "30");
    EXPECT_EQ(stepped.drawing.core().unitLength(), 20);
    std::vector<std::string> expected = record;
    expected.push_back("set Edit1 30");
    EXPECT_EQ(recordOf(stepped.drawing), expected);
}

// The separator is the one the drawing's commands read the fields with, not
// the process's locale: a drawing opened with a comma steps "1,0" to "1,1".
TEST(CoefficientStep, ReadsAndWritesTheSeparatorTheCommandsUse)
{
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(std::string(1, separator));
        DrawingSession session(separator);
        Drawing& drawing = session.drawing;
        drawing.core().click("N7");
        session.type({{Edit1, "1,0"}, {Edit2, "0"}, {Edit3, "0"}});
        const std::optional<std::string> error = stepCoefficient(drawing, Edit1, 1);
        if (separator == ',') {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(drawing.core().panel().text(Edit1), "1,1");
            EXPECT_TRUE(drawing.lastCommandPlotsSelectedKind());
        } else {
            EXPECT_EQ(error, "'1,0' is not a valid floating point value.");
            EXPECT_EQ(drawing.core().panel().text(Edit1), "1,0");
        }
    }
}

TEST(CoefficientStep, ReplacesTheLastPlotOfAnOpenedDrawing)
{
    StepSession stepped("N4", {});
    stepped.drawing.replaceWith({DrawingAction::click("N4"), DrawingAction::set(Edit1, "1"),
                                 DrawingAction::set(Edit2, "0"), DrawingAction::click("Button1")});
    EXPECT_EQ(stepped.step(Edit2, 1), std::nullopt);
    EXPECT_EQ(recordOf(stepped.drawing),
              (std::vector<std::string>{"decimal-separator .", "click N4", "set Edit1 1", "set Edit2 1", "click Button1"}));
}

}  // namespace
}  // namespace kurvix::testing
