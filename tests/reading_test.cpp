// SPDX-License-Identifier: MIT
// Reading a curve: its values against the pixels its plotter drew, its key
// points, intersections and tables.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "input/function_kind.h"
#include "input/number_conversion.h"
#include "reading/key_points.h"
#include "reading/number_text.h"
#include "reading/value_table.h"
#include "recording_surface.h"

namespace kurvix {
namespace {

using testing::RecordingSurface;

// Tests the reading of curves from three sides: values against the pixels a plotter sets on a
// RecordingSurface, key points and intersections, and value tables with their refusals.
// formulaOf() places each curve at the centre of one 640 by 480 area, so plotter and reader work
// from the same geometry. written() and tableLines() turn results into text, which makes a
// comparison cover the order of the results as well as their ten digits.
constexpr std::int32_t kWidth = 640;  // even: each column offset has its own column
constexpr std::int32_t kHeight = 480;

// At the default 20 pixels per unit, neighbouring columns are 0.05 apart; the point (2, 3) belongs
// at column 320 + 40 = 360 and row 240 - 60 = 180.
CurveFormula formulaOf(FunctionKind kind, Coefficients k, std::int32_t unitLength = 20)
{
    return {kind, k, unitLength, kWidth / 2.0, kHeight / 2.0};
}

Coefficients sampleCoefficients(const FunctionKindInfo& info)
{
    // Coefficients the kind has no field for stay 0.
    double values[4] = {};
    for (int field = 0; field < info.fieldCount; ++field)
        values[field] = parseFloatField(info.sampleFields[static_cast<std::size_t>(field)]);
    return {values[0], values[1], values[2], values[3]};
}

// Every kind's sample curve and a few that take other paths: the hyperbolas,
// an ellipse, the tangent near its poles, the logarithm's skipped column, the
// power mirrored to the left.
std::vector<CurveFormula> curvesToCompare()
{
    std::vector<CurveFormula> curves;
    // Kinds with a typed formula are left out, because the comparison takes FixedFormula out of
    // the variant with std::get, which throws if it holds another alternative.
    for (const FunctionKindInfo& info : kFunctionKinds)
        if (!hasTypedFormula(info))
            curves.push_back(formulaOf(info.kind, sampleCoefficients(info)));
    curves.push_back(formulaOf(FunctionKind::ConicSection, {4, 9}));
    curves.push_back(formulaOf(FunctionKind::ConicSection, {2, -1}));
    curves.push_back(formulaOf(FunctionKind::Tangent, {1, 1, 0, 0}));
    curves.push_back(formulaOf(FunctionKind::LogarithmArgumentKnown, {1, 2, 2, 0}));
    curves.push_back(formulaOf(FunctionKind::PowerExponentKnown, {1, -1, 2, 0}));
    // With 7 pixels per unit the columns are 1/7 apart, a step that binary cannot hold exactly,
    // unlike the whole pixels it stands for.
    curves.push_back(formulaOf(FunctionKind::Cubic, {0.4, -0.1, -0.2, -1.5}, 7));
    return curves;
}

// Draws each curve with its own plotter, then walks the columns the reader reports and looks for a
// pixel at each value. The row check finds values where nothing was drawn; the count at the end
// finds columns that were drawn but gave no value.
TEST(CurveValues, LieOnTheRowsThePlotterDrew)
{
    for (const CurveFormula& curve : curvesToCompare()) {
        SCOPED_TRACE(std::string(kindInfo(curve.kind).name) + " " + std::to_string(curve.coefficients.a) + " " +
                     std::to_string(curve.coefficients.b));
        RecordingSurface surface(kWidth, kHeight);
        std::get<FixedFormula>(kindInfo(curve.kind).formula)
            .plotter(PlotFrame::centredOn(surface, curve.unitLength), curve.coefficients);
        std::map<std::int32_t, std::multiset<std::int32_t>> rowsByColumn;
        for (const testing::Pixel& pixel : surface.pixels)
            rowsByColumn[pixel.x].insert(pixel.y);
        std::size_t columnsRead = 0;
        for (const std::vector<long double>& run : drawnColumns(curve)) {
            for (const long double x : run) {
                // x times the unit length may fall a hair below the whole column, so it is
                // rounded; truncation could pick the neighbour to the left.
                const auto column = static_cast<std::int32_t>(std::lround(x * curve.unitLength + curve.cx));
                // Kept per column and not per branch, so that a column where both branches of a
                // conic have a value counts once.
                bool hasValue = false;
                for (std::size_t branch = 0; branch < branchCount(curve); ++branch) {
                    const std::optional<long double> y = valueAt(curve, branch, x);
                    if (!y)
                        continue;
                    // Set before the row is examined, so a column whose row is out of range still
                    // counts as read.
                    hasValue = true;
                    // Rows grow downwards while y grows upwards, hence the subtraction.
                    const long double row = curve.cy - *y * curve.unitLength;
                    if (std::fabs(row) > 0x1p31L)
                        continue;  // drawn at the row's low 32 bits
                    // A column without pixels yields an empty set here, and any_of over an empty
                    // set is false, so a value with nothing drawn fails.
                    const auto& rows = rowsByColumn[column];
                    const bool onARow = std::ranges::any_of(rows, [&](std::int32_t drawn) {
                        // Half a pixel allows for the plotter's rounding: row 179.6 accepts 180
                        // but not 179. The relative part allows for arithmetic error in far rows,
                        // 0.001 at row 1000000.
                        return std::fabs(drawn - row) <= 0.5L + 1e-9L * std::fabs(row);
                    });
                    EXPECT_TRUE(onARow) << "x " << static_cast<double>(x) << " row " << static_cast<double>(row);
                }
                columnsRead += hasValue ? 1 : 0;
            }
        }
        std::set<std::int32_t> drawnOnSurface;
        // Pixels may have been recorded beside the surface; those columns are not counted.
        for (const auto& [column, rows] : rowsByColumn)
            if (column >= 0 && column < kWidth)
                drawnOnSurface.insert(column);
        EXPECT_EQ(columnsRead, drawnOnSurface.size());
    }
}

TEST(CurveValues, NoneWhereThePlotterHasNoPoint)
{
    // ln of x <= 0, the logarithm's base 2x = 1, the tangent's cosine stored as 0.
    EXPECT_FALSE(valueAt(formulaOf(FunctionKind::LogarithmBaseKnown, {1, 10, 1, 0}), 0, -1.0L));
    EXPECT_FALSE(valueAt(formulaOf(FunctionKind::LogarithmBaseKnown, {1, 10, 1, 0}), 0, 0.0L));
    EXPECT_FALSE(valueAt(formulaOf(FunctionKind::LogarithmArgumentKnown, {1, 2, 2, 0}), 0, 0.5L));
    // 1e18 * 10 = 1e19 is past 2^63, about 9.22e18, where the cosine comes out as 0.
    EXPECT_FALSE(valueAt(formulaOf(FunctionKind::Tangent, {1, 1e18, 0, 0}), 0, 10.0L));
    // The ellipse x^2/4 + y^2/9 = 1 ends at x = 2.
    EXPECT_FALSE(valueAt(formulaOf(FunctionKind::ConicSection, {4, 9}), 0, 3.0L));
    // An assertion, because the next line dereferences the optional. Branch 1 is the upper half,
    // so at x = 0 it gives +3.
    ASSERT_TRUE(valueAt(formulaOf(FunctionKind::ConicSection, {4, 9}), 1, 0.0L));
    EXPECT_EQ(*valueAt(formulaOf(FunctionKind::ConicSection, {4, 9}), 1, 0.0L), 3.0L);
}

std::vector<std::string> written(const std::vector<KeyPoint>& points)
{
    std::vector<std::string> lines;
    for (const KeyPoint& point : points)
        lines.push_back(std::string(keyPointName(point.kind)) + " " + readingText(point.x, '.') + " " +
                        readingText(point.y, '.'));
    return lines;
}

struct KeyPointCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    CurveFormula curve;
    std::vector<std::string> points;
};

class KeyPoints : public ::testing::TestWithParam<KeyPointCase> {};

TEST_P(KeyPoints, AreFoundToTenDigits) { EXPECT_EQ(written(keyPoints(GetParam().curve)), GetParam().points); }

// The points are expected in order of x, and their order at an equal x is compared too. -x^2 +
// 0.05x - 0.000625 is -(x - 0.025)^2, touching the axis midway between the columns at 0 and 0.05,
// where no sign changes. x^3 - x turns at 1/sqrt(3) = 0.577.. with the value 0.3849.. in size. 3
// log3(x) = 1.5 gives x = sqrt(3). The flat sine is sin(pi/2) = 1 everywhere, and a constant has
// no extremum.
INSTANTIATE_TEST_SUITE_P(
    Curves, KeyPoints,
    ::testing::Values(
        KeyPointCase{"Parabola", formulaOf(FunctionKind::Parabola, {1, -2, -3}),
                     {"zero -1 0", "y-intercept 0 -3", "minimum 1 -4", "zero 3 0"}},
        // Touching the axis at a column, and between two.
        KeyPointCase{"TouchingAtAColumn", formulaOf(FunctionKind::Parabola, {1, 0, 0}),
                     {"zero 0 0", "minimum 0 0", "y-intercept 0 0"}},
        KeyPointCase{"TouchingBetweenColumns", formulaOf(FunctionKind::Parabola, {-1, 0.05, -0.000625}),
                     {"y-intercept 0 -0.000625", "maximum 0.025 0", "zero 0.025 0"}},
        KeyPointCase{"Cubic", formulaOf(FunctionKind::Cubic, {1, 0, -1, 0}),
                     {"zero -1 0", "maximum -0.5773502692 0.3849001795", "zero 0 0", "y-intercept 0 0",
                      "minimum 0.5773502692 -0.3849001795", "zero 1 0"}},
        KeyPointCase{"Line", formulaOf(FunctionKind::StraightLine, {0.5, 1}), {"zero -2 0", "y-intercept 0 1"}},
        KeyPointCase{"LogarithmRightOfTheAxis", formulaOf(FunctionKind::LogarithmBaseKnown, {3, 3, 1, -1.5}),
                     {"zero 1.732050808 0"}},
        // 1 / ln(2x) changes sign across its pole at 0.5 and never reaches 0.
        KeyPointCase{"NoZeroAcrossThePoleOfALogarithm",
                     formulaOf(FunctionKind::LogarithmArgumentKnown, {1, 2, 2, 0}), {}},
        // Where the branches meet on the axis they give one zero.
        KeyPointCase{"Circle", formulaOf(FunctionKind::ConicSection, {4, 4}),
                     {"minimum 0 -2", "y-intercept 0 -2", "maximum 0 2", "y-intercept 0 2", "zero 2 0"}},
        KeyPointCase{"Flat", formulaOf(FunctionKind::Sine, {1, 0, 0.5, 0}), {"y-intercept 0 1"}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(KeyPointsOfTheTangent, HaveItsZerosAndNoneAtAPole)
{
    const std::vector<KeyPoint> points = keyPoints(formulaOf(FunctionKind::Tangent, {1, 1, 0, 0}));
    std::vector<std::string> zeros;
    for (const KeyPoint& point : points) {
        EXPECT_NE(point.kind, KeyPointKind::Minimum);
        EXPECT_NE(point.kind, KeyPointKind::Maximum);
        if (point.kind == KeyPointKind::Zero)
            zeros.push_back(readingText(point.x, '.'));
    }
    std::vector<std::string> multiplesOfPi;
    // 4pi is 12.57 and 5pi is 15.71, past the last column at 15.
    for (int k = -4; k <= 4; ++k)
        multiplesOfPi.push_back(readingText(k * std::numbers::pi_v<long double>, '.'));
    EXPECT_EQ(zeros, multiplesOfPi);
}

// The demonstration's sine, y = sin(x + c*pi) - 1.5, and the same wave on the
// axis: every extremum and zero over x = -15 .. 15.
TEST(KeyPointsOfTheSine, AreItsExtremaAndZerosOverItsColumns)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    const double c = 0.1666666667;
    // At -1.5 the wave stays between -2.5 and -0.5 and has no zero; at 0 it has one between each
    // two extrema.
    for (const double d : {-1.5, 0.0}) {
        SCOPED_TRACE(d);
        std::vector<std::string> expected;
        // Starts at a minimum, x = -14.66, and moves a quarter of a wave at a time: minimum, zero,
        // maximum, zero. The quarter before it would be at -16.23, outside the columns.
        for (long double x = -pi / 2 - c * pi - 4 * pi; x <= 15; x += pi / 2) {
            if (x < -15)
                continue;
            // Brings the phase into -pi .. pi, where a maximum is at pi/2 and a minimum at -pi/2.
            // The margin of 0.1 is far above the rounding error of the sum and far below the
            // quarter wave of 1.57 between candidates.
            const long double phase = std::remainder(x + c * pi, 2 * pi);
            const char* kind = std::fabs(phase - pi / 2) < 0.1L    ? "maximum"
                               : std::fabs(phase + pi / 2) < 0.1L ? "minimum"
                                                                   : "zero";
            if (std::string(kind) == "zero" && d != 0.0)
                continue;
            // The sine at a rounded x is tiny but seldom exactly 0, and its ten significant digits
            // would show that, so a zero's y is written as 0 directly.
            const long double y = kind[0] == 'z' ? 0.0L : std::sin(x + c * pi) + d;
            expected.push_back(std::string(kind) + " " + readingText(x, '.') + " " + readingText(y, '.'));
        }
        std::vector<std::string> found = written(keyPoints(formulaOf(FunctionKind::Sine, {1, 1, c, d})));
        std::erase_if(found, [](const std::string& line) { return line.starts_with("y-intercept"); });
        EXPECT_EQ(found, expected);
    }
}

TEST(Intersections, OfTwoLinesIsTheirCrossing)
{
    const CurveFormula rising = formulaOf(FunctionKind::StraightLine, {1, -3});
    const CurveFormula falling = formulaOf(FunctionKind::StraightLine, {-2, 3});
    EXPECT_EQ(written(intersections(rising, falling)), std::vector<std::string>{"intersection 2 -1"});
    // Parallel lines: the difference is -8 at every x.
    EXPECT_TRUE(intersections(rising, formulaOf(FunctionKind::StraightLine, {1, 5})).empty());
}

TEST(Intersections, OfAParabolaAndALineAndATouchingLine)
{
    const CurveFormula parabola = formulaOf(FunctionKind::Parabola, {1, 0, 0});
    // x^2 = x + 2 holds at -1 and 2.
    EXPECT_EQ(written(intersections(parabola, formulaOf(FunctionKind::StraightLine, {1, 2}))),
              (std::vector<std::string>{"intersection -1 1", "intersection 2 4"}));
    // x^2 - 2x + 1 = (x - 1)^2 touches 0 without changing sign, so a search by sign changes alone
    // would miss it.
    EXPECT_EQ(written(intersections(parabola, formulaOf(FunctionKind::StraightLine, {2, -1}))),
              std::vector<std::string>{"intersection 1 1"});
}

// For ranges that are accepted only: std::get throws if valueTable returned a refusal.
std::vector<std::string> tableLines(const CurveFormula& curve, TableRange range)
{
    const auto table = valueTable(curve, range, ',');
    std::vector<std::string> lines;
    for (const TableRow& row : std::get<std::vector<TableRow>>(table))
        lines.push_back(row.x.text('.') + " " + (row.y ? readingText(*row.y, '.') : "undefined"));
    return lines;
}

TEST(ValueTable, ListsUndefinedWhereTheCurveHasNoValue)
{
    EXPECT_EQ(tableLines(formulaOf(FunctionKind::LogarithmBaseKnown, {1, 10, 1, 0}), {"-2", "2", "0.5"}),
              (std::vector<std::string>{"-2 undefined", "-1.5 undefined", "-1 undefined", "-0.5 undefined",
                                        "0 undefined", "0.5 -0.3010299957", "1 0", "1.5 0.1760912591",
                                        "2 0.3010299957"}));
}

TEST(ValueTable, StepsExactlyInDecimalEitherWay)
{
    // The comma in FROM and the point in STEP are both read. The step is positive, yet the rows
    // run down from 0.3 to 0. Repeated subtraction in binary doubles would end near -2.8e-17
    // instead of 0.
    EXPECT_EQ(tableLines(formulaOf(FunctionKind::StraightLine, {1, 0}), {"0,3", "0", "0.1"}),
              (std::vector<std::string>{"0.3 0.3", "0.2 0.2", "0.1 0.1", "0 0"}));
    // A conic gives one row per branch, lower first, even at x = 2 where both are 0.
    EXPECT_EQ(tableLines(formulaOf(FunctionKind::ConicSection, {4, 4}), {"0", "2", "2"}),
              (std::vector<std::string>{"0 -2", "0 2", "2 0", "2 0"}));
}

TEST(ValueTable, RefusesWhatItCannotList)
{
    using Reason = TableRefusal::Reason;
    const CurveFormula line = formulaOf(FunctionKind::StraightLine, {1, 0});
    // A range that yields a table gives nullopt, which equals no reason, so an unexpected
    // acceptance fails too.
    const auto reason = [&](TableRange range) -> std::optional<Reason> {
        const auto table = valueTable(line, range, '.');
        if (const auto* refusal = std::get_if<TableRefusal>(&table))
            return refusal->reason;
        return std::nullopt;
    };
    EXPECT_EQ(reason({"1e3", "2", "1"}), Reason::FromNotANumber);
    EXPECT_EQ(reason({"0", "", "1"}), Reason::ToNotANumber);
    EXPECT_EQ(reason({"0", "1", "x"}), Reason::StepNotANumber);
    EXPECT_EQ(reason({"0", "1", "0.00"}), Reason::ZeroStep);
    // Both ends are listed: 0 to 10000 is 10001 rows, one too many, while 0 to 9999 below is
    // exactly the limit.
    EXPECT_EQ(reason({"0", "10000", "1"}), Reason::TooManyRows);
    EXPECT_EQ(std::get<std::vector<TableRow>>(valueTable(line, {"0", "9999", "1"}, '.')).size(), kMostTableRows);
}

TEST(ReadingText, HasTenSignificantDigitsAndTheSeparator)
{
    EXPECT_EQ(readingText(2.0L / 3.0L, ','), "0,6666666667");
    // The sign of a negative zero is dropped.
    EXPECT_EQ(readingText(-0.0L, '.'), "0");
    // Ten digits are 1.234567890, and the trailing 0 is removed.
    EXPECT_EQ(readingText(1234567890123.0L, '.'), "1.23456789e+12");
    EXPECT_EQ(readingText(-4.0L, '.'), "-4");
}

}  // namespace
}  // namespace kurvix
