// SPDX-License-Identifier: MIT
#include "drawing/coefficient_step.h"

#include "input/decimal_number.h"
#include "input/formula_step.h"
#include "input/number_conversion.h"

namespace kurvix {

namespace {

// The field gets its stepped text, and the curve follows it.
std::optional<std::string> showStepped(Drawing& drawing, ControlId field, const std::string& stepped)
{
    Panel& panel = drawing.core().panel();
    panel.setText(field, stepped);
    if (drawing.core().okAppliesUnitLength())
        return std::nullopt;
    return drawing.lastCommandPlotsSelectedKind() ? drawing.plotInPlaceOfLast() : drawing.plotOrTakeBack();
}

}  // namespace

std::optional<std::string> stepCoefficient(Drawing& drawing, ControlId field, std::int64_t units)
{
    const std::string& text = drawing.core().panel().text(field);
    const std::optional<std::string> stepped = steppedFieldText(text, units, drawing.core().decimalSeparator());
    if (!stepped)
        return errorBoxText(notAFloatingPointValue(text).message());
    return showStepped(drawing, field, *stepped);
}

FormulaStep stepNumberInFormula(Drawing& drawing, std::size_t caret, std::int64_t units)
{
    const std::optional<SteppedFormula> stepped = steppedNumberAtCaret(
        drawing.core().panel().text(kFormulaField), caret, units, drawing.core().decimalSeparator());
    if (!stepped)
        return {caret, std::nullopt};
    return {stepped->caret, showStepped(drawing, kFormulaField, stepped->text)};
}

}  // namespace kurvix
