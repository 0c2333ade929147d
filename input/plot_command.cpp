// SPDX-License-Identifier: MIT
#include "input/plot_command.h"

#include <array>
#include <optional>
#include <utility>
#include <variant>

#include "input/function_kind.h"
#include "input/number_conversion.h"
#include "input/typed_function.h"
#include "plot/canvas_curves.h"
#include "plot/plot_frame.h"

namespace kurvix {

namespace {

// Parses the fields a, b, c, d for which `reads` holds, in that order; the
// others stay 0.
template <typename Reads>
Coefficients parseCoefficientsWhere(const Panel& panel, Reads reads, char separator)
{
    // Starts as zeros, and a field that `reads` refuses is never parsed, so malformed text left in
    // it cannot stop the plot.
    std::array<double, 4> values{};
    for (std::size_t field = 0; field < values.size(); ++field)
        if (reads(static_cast<int>(field)))
            values[field] = parseFloatField(panel.text(kCoefficientFields[field]), separator);
    return Coefficients{values[0], values[1], values[2], values[3]};
}

// Draws a curve with `plot`, telling the surface what it is drawn from and
// whether a fault stopped it.
template <typename Plot>
void drawCurve(Surface& surface, const CurveFacts& facts, Plot plot)
{
    // Stands outside the try: if this call throws, curveEnded is not called.
    surface.curveStarting(facts);
    try {
        plot();
    } catch (...) {
        // The surface hears of the fault first, then the same exception goes on to the caller.
        surface.curveEnded(true);
        throw;
    }
    // Also outside the try, so an exception from this call cannot lead to a second
    // curveEnded(true).
    surface.curveEnded(false);
}

}  // namespace

Coefficients parseCoefficients(const Panel& panel, int count, char separator)
{
    // A count of 2 reads a and b and leaves c and d at 0.
    return parseCoefficientsWhere(panel, [count](int field) { return field < count; }, separator);
}

TypedCurve parseTypedCurve(const Panel& panel, char separator)
{
    // The formula comes first: the names in it decide which fields are read, and its error is
    // thrown ahead of a field's.
    TypedFunction function = parseTypedFunction(panel.text(kFormulaField), separator);
    const Coefficients parameters = parseCoefficientsWhere(
        panel, [&function](int field) { return function.namesParameter(field); }, separator);
    // The move must wait until here, as the lambda above reads `function` by reference.
    return TypedCurve{std::move(function), parameters};
}

void plotSelectedKind(const Panel& panel, Surface& surface, std::int32_t unitLength,
                      char localeDecimalSeparator)
{
    const PlotFrame frame = PlotFrame::centredOn(surface, unitLength);
    const std::optional<FunctionKind> kind = panel.selectedKind();
    if (!kind)
        return;
    const FunctionKindInfo& info = kindInfo(*kind);
    CurveFacts facts{static_cast<std::size_t>(*kind), {}, {}, unitLength, frame.cx, frame.cy};
    // All four texts are copied as typed, including those the kind does not read.
    for (std::size_t field = 0; field < facts.fields.size(); ++field)
        facts.fields[field] = panel.text(kCoefficientFields[field]);
    if (const auto* fixed = std::get_if<FixedFormula>(&info.formula)) {
        // Parsing comes before drawCurve, so a malformed field throws before the surface is told
        // of a curve.
        facts.coefficients = parseCoefficients(panel, info.fieldCount, localeDecimalSeparator);
        drawCurve(surface, facts, [&] { fixed->plotter(frame, facts.coefficients); });
    } else {
        const TypedCurve curve = parseTypedCurve(panel, localeDecimalSeparator);
        facts.coefficients = curve.parameters;
        facts.typedText = panel.text(kFormulaField);
        drawCurve(surface, facts, [&] { plotTypedFunction(frame, curve.function, curve.parameters); });
    }
}

}  // namespace kurvix
