// SPDX-License-Identifier: MIT
// A coefficient stepped and its curve moved: in place of the last plot of the
// selected kind, undone in one step, else as "ok"; what the kind refuses and
// a text that is no number or a step past what a field holds leave the
// picture and the record; the separator the drawing's commands read the
// fields with, an opened drawing's included.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drawing/coefficient_step.h"
#include "drawing/drawing_action.h"
#include "drawing/drawing_file.h"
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

// A field holds kLongestFieldText characters: a step whose text would be
// longer is refused before the field changes, so that every record and
// recovery file holding the field can be read again.
TEST(CoefficientStep, KeepsTheTextWithinWhatAFieldHolds)
{
    const std::size_t decimals = kLongestFieldText - 2;
    const struct {
        const char* what;
        std::string text;
        int units;
        std::optional<std::string> stepped;  // nothing: refused
    } cases[] = {
        {"a carry past the limit", "9." + std::string(decimals, '9'), 1, std::nullopt},
        {"a borrow of the sign past it", "-9." + std::string(decimals - 1, '9'), -10, std::nullopt},
        {"a carry up to the limit", "9." + std::string(decimals - 1, '9'), 1, "10." + std::string(decimals - 1, '0')},
        {"the limit kept", "1." + std::string(decimals, '9'), 1, "2." + std::string(decimals, '0')},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        StepSession session("N4", {{Edit1, "1"}, {Edit2, "0"}});
        session.drawing.core().click("Button1");
        session.drawing.core().panel().setText(Edit1, step.text);
        const Moment before = session.moment();
        const std::optional<std::string> error = session.step(Edit1, step.units);
        if (step.stepped) {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(session.drawing.core().panel().text(Edit1), *step.stepped);
        } else {
            EXPECT_EQ(error, "输入框的文字最多 1000 个字符");
            EXPECT_TRUE(session.moment() == before);
        }
        EXPECT_TRUE(std::holds_alternative<std::string>(drawingText(session.drawing.commandActions())));
    }
}

// A drawing saved under a locale with a decimal comma and opened under one
// with a point: its fields read "0,6", and stepping one goes on with the
// comma its plots were read with, as the curve it replaces was.
TEST(CoefficientStep, StepsAnOpenedDrawingWithItsOwnSeparator)
{
    StepSession stepped("N4", {});
    const std::vector<DrawingAction> saved = {
        DrawingAction::decimalSeparator(','), DrawingAction::click("N7"), DrawingAction::set(Edit1, "0,6"),
        DrawingAction::set(Edit2, "1"),       DrawingAction::set(Edit3, "1"), DrawingAction::click("Button1")};
    ASSERT_TRUE(std::holds_alternative<PixelSize>(stepped.drawing.replaceWith(saved)));
    EXPECT_EQ(stepped.step(Edit1, 1), std::nullopt);
    EXPECT_EQ(stepped.drawing.core().panel().text(Edit1), "0,7");
    EXPECT_FALSE(stepped.drawing.isClean());
    EXPECT_EQ(stepped.drawing.core().decimalSeparator(), '.');  // the user's commands read theirs

    StepSession typedOnce("N4", {});
    std::vector<DrawingAction> typed = saved;
    typed[2] = DrawingAction::set(Edit1, "0,7");
    typedOnce.drawing.replaceWith(typed);
    EXPECT_TRUE(stepped.moment() == typedOnce.moment());
    EXPECT_EQ(recordOf(stepped.drawing), recordOf(typedOnce.drawing));
}

}  // namespace
}  // namespace kurvix::testing
