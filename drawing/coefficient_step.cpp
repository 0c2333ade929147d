// SPDX-License-Identifier: MIT
#include "drawing/coefficient_step.h"

#include <array>
#include <utility>

#include "drawing/drawing_action.h"
#include "drawing/drawing_file.h"
#include "input/decimal_number.h"
#include "input/formula_step.h"
#include "input/number_conversion.h"

namespace kurvix {

namespace {

// The stepped curve is read with the separator that read its field, which
// may be an opened drawing's and not the user's; the user's serves again after.
class ReadingWith {
public:
    ReadingWith(Drawing& drawing, char separator) : drawing_(drawing), users_(drawing.core().decimalSeparator())
    {
        drawing_.setDecimalSeparator(separator);
    }
    ~ReadingWith() { drawing_.setDecimalSeparator(users_); }
    ReadingWith(const ReadingWith&) = delete;
    ReadingWith& operator=(const ReadingWith&) = delete;

private:
    Drawing& drawing_;
    char users_;
};

// The separators a field's text may be read with, in this order: the user's,
// and the one the commands in force read the fields with (an opened
// drawing's).
std::array<char, 2> separatorsOf(const Drawing& drawing)
{
    return {drawing.core().decimalSeparator(), drawing.separatorInForce()};
}

// The separator the field's text is a number with.
std::optional<char> separatorReading(const Drawing& drawing, const std::string& text)
{
    for (const char separator : separatorsOf(drawing))
        if (typedNumber(text, separator))
            return separator;
    return std::nullopt;
}

// The field gets its stepped text, read with `separator`, and the curve
// follows it.
std::optional<std::string> showStepped(Drawing& drawing, ControlId field, const std::string& stepped, char separator)
{
    if (windowLength(stepped) > kLongestFieldText)
        return fieldTextTooLongReason();
    drawing.core().panel().setText(field, stepped);
    if (drawing.core().okAppliesUnitLength())
        return std::nullopt;
    const ReadingWith reading(drawing, separator);
    return drawing.lastCommandPlotsSelectedKind() ? drawing.plotInPlaceOfLast() : drawing.plotOrTakeBack();
}

}  // namespace

std::optional<std::string> stepCoefficient(Drawing& drawing, ControlId field, std::int64_t units)
{
    const std::string& text = drawing.core().panel().text(field);
    const std::optional<char> separator = separatorReading(drawing, text);
    if (!separator)
        return errorBoxText(notAFloatingPointValue(text).message());
    return showStepped(drawing, field, *steppedFieldText(text, units, *separator), *separator);
}

FormulaStep stepNumberInFormula(Drawing& drawing, std::size_t caret, std::int64_t units)
{
    const std::string& text = drawing.core().panel().text(kFormulaField);
    for (const char separator : separatorsOf(drawing))
        if (const std::optional<SteppedFormula> stepped = steppedNumberAtCaret(text, caret, units, separator)) {
            std::optional<std::string> error = showStepped(drawing, kFormulaField, stepped->text, separator);
            const bool takenUp = drawing.core().panel().text(kFormulaField) == stepped->text;
            return {takenUp ? stepped->caret : caret, std::move(error)};
        }
    return {caret, std::nullopt};
}

}  // namespace kurvix
