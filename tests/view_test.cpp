// SPDX-License-Identifier: MIT
// The view over the picture: the curves the picture keeps with its pixels
// through undo, redo, opening and stepping; the written formulas; the axes'
// numbers, which never meet; the joining segments, which never cross a pole
// or a gap; the view in a drawing file; kurvix-trace's pixels unchanged by it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <utility>
#include <vector>

#include "drawing/coefficient_step.h"
#include "drawing/drawing.h"
#include "drawing/drawing_file.h"
#include "input/function_kind.h"
#include "picture_host.h"
#include "trace_harness.h"
#include "view/axis_numbers.h"
#include "view/curve_colours.h"
#include "view/curve_joins.h"
#include "view/formula_text.h"
#include "view/view_scene.h"

namespace kurvix::testing {
namespace {

// A session in the core: each curve typed and plotted with "ok".
struct Session {
    mutable PictureHost host;
    Drawing drawing{host, '.'};

    Session() { drawing.core().FormShow(); }

    void plot(std::string_view item, std::vector<std::string> fields)
    {
        drawing.core().click(item);
        for (std::size_t i = 0; i < fields.size(); ++i)
            drawing.core().panel().setText(kCoefficientFields[i], fields[i]);
        drawing.core().click("Button1");
    }
    const CanvasCurves& curves() const { return host.picture().curves(); }
    std::vector<std::string> formulas() const
    {
        std::vector<std::string> texts;
        for (std::size_t n = 0; n < curves().size(); ++n)
            texts.push_back(writtenFormula(curves()[n].facts, '.'));
        return texts;
    }
};

TEST(CanvasCurves, FollowTheRecordThroughUndoRedoOpeningAndStepping)
{
    Session session;
    session.drawing.core().click("N3");
    session.plot("N4", {"1", "0"});
    session.plot("N7", {"0.3", "-3", "2"});
    session.plot("N17", {"1", "2", "1", "0"});
    const std::vector<std::string> three = {"y=x", "y=0.3x²-3x+2", "y=2ˣ"};
    EXPECT_EQ(session.formulas(), three);
    ASSERT_TRUE(session.curves().axes());
    EXPECT_EQ(session.curves()[0].points.size(), 601U);

    ASSERT_FALSE(session.drawing.undo());
    EXPECT_EQ(session.formulas(), (std::vector<std::string>{"y=x", "y=0.3x²-3x+2"}));
    ASSERT_FALSE(session.drawing.redo());
    EXPECT_EQ(session.formulas(), three);

    // Stepping replaces the last curve in its place, so it keeps its colour.
    EXPECT_FALSE(stepCoefficient(session.drawing, ControlId::Edit2, 1));
    EXPECT_EQ(session.formulas(), (std::vector<std::string>{"y=x", "y=0.3x²-3x+2", "y=3ˣ"}));

    Session opened;
    ASSERT_TRUE(std::holds_alternative<PixelSize>(opened.drawing.replaceWith(session.drawing.commandActions())));
    EXPECT_EQ(opened.formulas(), session.formulas());
    EXPECT_EQ(opened.curves()[2].points, session.curves()[2].points);

    // A blank canvas has no curves and no axes; the next curve is the first.
    session.drawing.core().click("N5");
    EXPECT_TRUE(session.curves().empty());
    EXPECT_FALSE(session.curves().axes());
    ASSERT_FALSE(session.drawing.undo());
    EXPECT_EQ(session.curves().size(), 3U);
}

TEST(CanvasCurves, KeepTheFieldsAsTypedAndAFaultThatStoppedACurve)
{
    Session session;
    // A field that is not a number ends "ok" before any curve starts.
    session.plot("N14", {"1", "3", "1,5", "0"});
    EXPECT_TRUE(session.curves().empty());
    session.drawing.setDecimalSeparator(',');
    session.plot("N14", {"1", "3", "1,5", "0"});
    ASSERT_EQ(session.curves().size(), 1U);
    const CurveFacts& logarithm = session.curves()[0].facts;
    EXPECT_EQ(logarithm.fields[2], "1,5");
    EXPECT_EQ(logarithm.coefficients.c, 1.5);
    EXPECT_EQ(logarithm.unitLength, 20);
    EXPECT_EQ(logarithm.kind, static_cast<std::size_t>(FunctionKind::LogarithmBaseKnown));
    EXPECT_FALSE(session.curves()[0].stoppedByError);

    // 10^(1000x) overflows part way: the curve keeps the points before.
    session.plot("N17", {"1", "10", "1000", "0"});
    ASSERT_EQ(session.curves().size(), 2U);
    const Curve& overflowing = session.curves()[1];
    EXPECT_TRUE(overflowing.stoppedByError);
    EXPECT_GT(overflowing.points.size(), 0U);
    EXPECT_LT(overflowing.points.size(), 601U);
}

TEST(CanvasCurves, AKeptCopyStaysAsItWasAndThePointsStopAtTheirLimit)
{
    CanvasCurves curves;
    curves.startCurve({});
    curves.addPoint(1, 2);
    const CanvasCurves kept = curves;  // as a checkpoint keeps it, sharing the curve
    curves.addPoint(3, 4);
    curves.endCurve(true);
    EXPECT_EQ(kept[0].points, (std::vector<CurvePoint>{{1, 2, 0}}));
    EXPECT_FALSE(kept[0].stoppedByError);
    EXPECT_EQ(curves[0].points.size(), 2U);
    EXPECT_TRUE(curves[0].stoppedByError);

    curves.startCurve({});
    for (std::size_t n = 0; n < CanvasCurves::kMostPoints; ++n)
        curves.addPoint(0, 0);
    EXPECT_TRUE(curves[1].pointsDropped);
    EXPECT_EQ(curves[0].points.size() + curves[1].points.size(), CanvasCurves::kMostPoints);
    curves.clear();
    EXPECT_TRUE(curves.empty());
    curves.startCurve({});
    curves.addPoint(0, 0);
    EXPECT_EQ(curves[0].points.size(), 1U);
}

struct FormulaCase {
    FunctionKind kind;
    Coefficients k;
    const char* written;
};

TEST(WrittenFormula, IsWrittenAsAPersonWritesIt)
{
    const std::vector<FormulaCase> cases = {
        {FunctionKind::StraightLine, {1, -3}, "y=x-3"},
        {FunctionKind::StraightLine, {-1, 0}, "y=-x"},
        {FunctionKind::StraightLine, {0, 0}, "y=0"},
        {FunctionKind::StraightLine, {0, 2.5}, "y=2.5"},
        {FunctionKind::Parabola, {0.3, -3, 2}, "y=0.3x²-3x+2"},
        {FunctionKind::Parabola, {-1, 0, -0.5}, "y=-x²-0.5"},
        {FunctionKind::Cubic, {0.4, -0.1, -0.2, -1.5}, "y=0.4x³-0.1x²-0.2x-1.5"},
        {FunctionKind::Cubic, {1, 0, 0, 0}, "y=x³"},
        {FunctionKind::ConicSection, {-16, 25}, "-x²/16+y²/25=1"},
        {FunctionKind::ConicSection, {1, 1}, "x²+y²=1"},
        {FunctionKind::Sine, {1, 1, 0.1666666667, -1.5}, "y=sin(x+0.1666666667π)-1.5"},
        {FunctionKind::Cosine, {2, -1, -0.5, 0}, "y=2cos(-x-0.5π)"},
        {FunctionKind::Tangent, {1, 0, 0, 1}, "y=tan(0)+1"},
        {FunctionKind::LogarithmBaseKnown, {1, 2, 1, 0}, "y=log₂(x)"},
        {FunctionKind::LogarithmBaseKnown, {3, 2.5, -1, -1.5}, "y=3ln(-x)/ln(2.5)-1.5"},
        {FunctionKind::LogarithmArgumentKnown, {3, 3, 2, -1.5}, "y=3log₃ₓ(2)-1.5"},
        {FunctionKind::ExponentialBaseKnown, {1, 2, 1, 0}, "y=2ˣ"},
        {FunctionKind::ExponentialBaseKnown, {3, 3, -2, -1.5}, "y=3·3⁻²ˣ-1.5"},
        {FunctionKind::ExponentialBaseKnown, {1, 0.5, 0.5, 0}, "y=0.5^(0.5x)"},
        {FunctionKind::ExponentialBaseKnown, {-1, -2, 1, 0}, "y=-(-2)ˣ"},
        {FunctionKind::PowerExponentKnown, {3, 3, 2, -1.5}, "y=3(3x)²-1.5"},
        {FunctionKind::PowerExponentKnown, {1, 1, 0.5, 0}, "y=x^(0.5)"},
        {FunctionKind::PowerExponentKnown, {1, 1, -1, 0}, "y=x⁻¹"},
    };
    for (const FormulaCase& c : cases) {
        CurveFacts facts;
        facts.kind = static_cast<std::size_t>(c.kind);
        facts.coefficients = c.k;
        EXPECT_EQ(writtenFormula(facts, '.'), c.written) << kindInfo(c.kind).name;
    }
    // A typed function as typed with a..d put in, a = 0.5, b = -2, c = 3, read
    // and written with the separator it was plotted with, whatever the legend's.
    const struct {
        const char* typed;
        char plotSeparator;
        const char* written;
    } typedCases[] = {
        {"a|x + b|", '.', "y=0.5|x - 2|"},
        {"  y=（x＋1）²", '.', "y=（x＋1）²"},
        {"2c*abs(x)+d", '.', "y=2·3*abs(x)+0"},
        {"y=a·x²", '.', "y=0.5·x²"},
        {"x+)", '.', "y=x+)"},
        // A negative parameter takes the sign of the sum it is added to or
        // taken from, and only there: not under a power, after a bar, alone.
        {"x+b", '.', "y=x-2"},
        {"x －b*x", '.', "y=x +2*x"},
        {"x+b^2", '.', "y=x+(-2)^2"},
        {"|x|+b", '.', "y=|x|+(-2)"},
        {"x*-b", '.', "y=x*-(-2)"},
        {"b+x", '.', "y=(-2)+x"},
        {"x^2+bx+c", '.', "y=x^2-2x+3"},
        // "abs" and "acos" hold an a that is no parameter.
        {"abs(x)+acos(x/c)", '.', "y=abs(x)+acos(x/3)"},
        {"log(c,x)+a", '.', "y=log(3,x)+0.5"},
        {"log(c;x)+a*1,5", ',', "y=log(3;x)+0,5*1,5"},
    };
    for (const auto& c : typedCases) {
        CurveFacts facts;
        facts.kind = static_cast<std::size_t>(FunctionKind::Typed);
        facts.typedText = c.typed;
        facts.decimalSeparator = c.plotSeparator;
        facts.coefficients = {0.5, -2, 3, 0};
        for (const char legendSeparator : {'.', ','})
            EXPECT_EQ(writtenFormula(facts, legendSeparator), c.written) << c.typed << " " << legendSeparator;
    }
    EXPECT_EQ(writtenNumber(-0.25, ','), "-0,25");
    EXPECT_EQ(writtenNumber(-0.0, '.'), "0");
}

bool meet(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(AxisNumbers, NeverMeetAtAnyUnitLengthOrClientSize)
{
    for (const PixelSize client : {PixelSize{633, 640}, PixelSize{1920, 1080}, PixelSize{300, 200}, PixelSize{81, 41}})
        for (const std::int32_t unit : {1, 2, 3, 4, 5, 7, 9, 10, 13, 17, 20, 33, 40, 99, 100, 400, 999, 1000, 10000}) {
            const AxesPlace axes{client.width / 2, client.height / 2, unit, client};
            const AxisNumbers numbers = axisNumbers(axes, client, ',');
            SCOPED_TRACE(std::to_string(unit) + " px at " + std::to_string(client.width));
            for (std::size_t i = 0; i < numbers.labels.size(); ++i) {
                const PixelRect& box = numbers.labels[i].box;
                EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.left + box.width <= client.width &&
                            box.top + box.height <= client.height);
                for (std::size_t j = i + 1; j < numbers.labels.size(); ++j)
                    EXPECT_FALSE(meet(box, numbers.labels[j].box))
                        << numbers.labels[i].text << " meets " << numbers.labels[j].text;
            }
            std::int64_t mantissa = numbers.step;
            while (mantissa >= 10 && mantissa % 10 == 0)
                mantissa /= 10;
            EXPECT_TRUE(numbers.step == 0 || mantissa == 1 || mantissa == 2 || mantissa == 5) << numbers.step;
        }
}

TEST(AxisNumbers, LabelTheTicksAtTheLeastStepThatFits)
{
    struct Case {
        std::int32_t unit;
        std::int64_t step;
        const char* firstRight;  // the label right of the origin
    };
    for (const Case c : {Case{1, 50, "50"}, Case{20, 5, "5"}, Case{400, 1, "1"}, Case{48, 1, "1"}}) {
        const PixelSize client{1920, 1080};
        const AxisNumbers numbers = axisNumbers({960, 540, c.unit, client}, client, '.');
        EXPECT_EQ(numbers.step, c.step) << c.unit;
        const auto right = std::ranges::find_if(numbers.labels, [&](const TextLabel& label) {
            return label.box.top == 546 && label.box.left > 960;
        });
        ASSERT_NE(right, numbers.labels.end());
        EXPECT_EQ(right->text, c.firstRight);
        EXPECT_EQ(right->box.left + right->box.width / 2, 960 + c.step * c.unit);
    }
    // The grid at the labelled step, through the origin.
    EXPECT_EQ(gridPlaces(100, 40, 200), (std::vector<std::int32_t>{20, 60, 100, 140, 180}));
}

// Whether each segment joins two offsets side by side with a jump no larger
// than the client area's height.
void expectShortSideBySide(const std::vector<JoinSegment>& segments, std::int32_t height)
{
    for (const JoinSegment& segment : segments) {
        EXPECT_EQ(std::abs(segment.to.offset - segment.from.offset), 1);
        EXPECT_LE(std::abs(segment.to.x - segment.from.x), 2);  // two at a centre on a half pixel
        EXPECT_LE(std::abs(std::int64_t{segment.to.y} - segment.from.y), height);
    }
}

TEST(JoiningSegments, CrossNoPoleNoGapAndFollowEachBranch)
{
    Session session;
    // The demonstration's tangent, y = tan(x + π/6) - 1.5.
    const auto& tangentFields = kindInfo(FunctionKind::Tangent).sampleFields;
    session.plot("tan1", {std::string(tangentFields[0]), std::string(tangentFields[1]), std::string(tangentFields[2]),
                          std::string(tangentFields[3])});
    session.plot("N15", {"3", "3", "2", "-1.5"});    // skips the column where 3x = 1
    session.plot("N8", {"-16", "25"});               // two branches at once
    const std::int32_t height = session.host.picture().clientHeight();
    const std::vector<JoinSegment> tangent = joiningSegments(session.curves()[0], height);
    expectShortSideBySide(tangent, height);
    // 601 columns less one a pole breaks at each of its 6 poles on the sweep.
    EXPECT_LT(tangent.size(), 600U);
    EXPECT_GT(tangent.size(), 560U);

    const Curve& logarithm = session.curves()[1];
    const std::vector<JoinSegment> logarithmJoins = joiningSegments(logarithm, height);
    expectShortSideBySide(logarithmJoins, height);
    EXPECT_LT(logarithmJoins.size(), logarithm.points.size() - 1);

    const Curve& conic = session.curves()[2];
    expectShortSideBySide(joiningSegments(conic, height), height);

    // A fixture: an offset with no point, then a jump past the height; two
    // offsets in one column (a centre on a half pixel) are joined.
    const Curve gappy{{},
                      {{0, 10, 0}, {2, 12, 1}, {2, 13, 2}, {4, 14, 4}, {5, 15 + height, 5}, {6, 20 + height, 6}},
                      false,
                      false};
    EXPECT_EQ(joiningSegments(gappy, height),
              (std::vector<JoinSegment>{{{0, 10, 0}, {2, 12, 1}},
                                        {{2, 12, 1}, {2, 13, 2}},
                                        {{5, 15 + height, 5}, {6, 20 + height, 6}}}));
}

TEST(ViewScene, ColoursTheNthCurveWithTheNthColourAndPutsTheLegendWhereNoCurveIs)
{
    Session session;
    for (int n = 0; n < 9; ++n)
        session.plot("N4", {"0", std::to_string(n)});  // horizontal lines above the centre
    ViewOptions options;
    options.set(ViewItem::colours, true);
    options.set(ViewItem::legend, true);
    const ViewScene scene = composeView(session.host.picture(), options, '.');
    ASSERT_TRUE(scene.legend);
    ASSERT_EQ(scene.legend->rows.size(), 9U);
    EXPECT_EQ(scene.legend->rows[8].formula.text, "y=8");
    EXPECT_EQ(scene.legend->rows[1].sample->rgb, kCurveColours[1]);
    EXPECT_EQ(scene.legend->rows[8].sample->rgb, kCurveColours[0]);
    // The first curve keeps the program's red, so only the others are recoloured.
    EXPECT_TRUE(std::ranges::none_of(scene.recoloured, [](const ColouredPoint& p) { return p.at.y == 320; }));
    // The lines lie above the centre and the panel covers the bottom: the
    // legend goes to a corner where it hides no point and no control.
    const PixelRect box = scene.legend->box;
    EXPECT_GT(box.top, 320);
    for (std::size_t n = 0; n < session.curves().size(); ++n)
        for (const CurvePoint& point : session.curves()[n].points)
            EXPECT_FALSE(box.contains(point.x, point.y));
    for (const auto& [x, y] : {std::pair{box.left, box.top}, {box.left + box.width - 1, box.top + box.height - 1}})
        EXPECT_FALSE(session.host.picture().isCovered(x, y));
}

// Marks near an edge keep their texts on the client area; one off it is left out.
TEST(ViewScene, KeepsTheMarksTextsOnTheClientArea)
{
    ViewScene scene;
    scene.clientSize = {200, 100};
    markPoints(scene, {{{10, 50}, "零点 (0, 0)"}, {{195, 5}, "极大值 (9, 9)"}, {{200, 50}, "off"}, {{5, -1}, "off"}});
    ASSERT_EQ(scene.marks.size(), 2U);
    const PixelRect& beside = scene.marks[0].label.box;
    EXPECT_EQ((std::array{beside.left, beside.top, beside.width}), (std::array{18, 26, textBoxWidth("零点 (0, 0)")}));
    const PixelRect& nearTheCorner = scene.marks[1].label.box;
    EXPECT_EQ(nearTheCorner.left + nearTheCorner.width, 200);
    EXPECT_EQ(nearTheCorner.top, 0);
}

TEST(DrawingFile, KeepsTheViewAfterTheHeaderAndOpensOldDrawingsWithoutOne)
{
    ViewOptions view;
    view.set(ViewItem::grid, true);
    view.set(ViewItem::join, true);
    const std::vector<DrawingAction> actions = {DrawingAction::click("N3")};
    const std::string text = std::get<std::string>(drawingText(actions, view));
    EXPECT_EQ(text, drawingHeader() +
                        "\nview colours off\nview legend off\nview numbers off\nview grid on\nview join on\nclick N3\n");
    std::optional<ViewOptions> read;
    EXPECT_EQ(std::get<std::vector<DrawingAction>>(readDrawing(text, &read)), actions);
    EXPECT_EQ(read, view);

    EXPECT_TRUE(std::holds_alternative<std::vector<DrawingAction>>(
        readDrawing(std::get<std::string>(drawingText(actions)), &read)));
    EXPECT_FALSE(read);

    const auto refused = readDrawing(drawingHeader() + "\nview grid maybe\n", &read);
    ASSERT_TRUE(std::holds_alternative<DrawingRefusal>(refused));
    EXPECT_EQ(std::get<DrawingRefusal>(refused).line, 2);
}

TEST(RunnerView, LeavesThePixelsAsTheyAreAndRefusesAnUnknownItem)
{
    const std::string curves = "click N3\nclick N7\nset Edit1 0.3\nset Edit2 -3\nset Edit3 2\nclick Button1\n"
                               "click tan1\nset Edit4 0\nclick Button1\nclick N5\nclick N4\nclick Button1\n";
    const TraceRun plain = runTrace(curves + "undo\nredo\nrecord\n");
    std::string everyItem;
    for (const ViewItemInfo& item : kViewItems)
        everyItem += "view " + std::string(item.name) + " on\n";
    const TraceRun viewed = runTrace(everyItem + curves + "undo\nredo\nrecord\n");
    EXPECT_EQ(viewed.exitStatus, 0) << viewed.diagnostics;
    // Only the record names the view, as a drawing file does.
    EXPECT_EQ(viewed.eventsNotStartingWith("record view "), plain.eventsNotStartingWith("record view "));
    EXPECT_EQ(viewed.eventsStartingWith("record view "),
              (std::vector<std::string>{"record view colours on", "record view legend on", "record view numbers on",
                                        "record view grid on", "record view join on"}));

    const TraceRun unknown = runTrace("view colour on\n");
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_NE(unknown.diagnostics.find("view needs one of colours"), std::string::npos);
}

}  // namespace
}  // namespace kurvix::testing
