// SPDX-License-Identifier: MIT
#include "drawing/coefficient_step.h"

#include "drawing/drawing_action.h"
#include "drawing/drawing_file.h"
#include "input/decimal_number.h"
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

// The separator the field's text is a number with: the user's, or the one
// the commands in force read the fields with (an opened drawing's).
std::optional<char> separatorReading(const Drawing& drawing, const std::string& text)
{
    for (const char separator : {drawing.core().decimalSeparator(), drawing.separatorInForce()})
        if (typedNumber(text, separator))
            return separator;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> stepCoefficient(Drawing& drawing, ControlId field, std::int64_t units)
{
    Panel& panel = drawing.core().panel();
    const std::optional<char> separator = separatorReading(drawing, panel.text(field));
    if (!separator)
        return errorBoxText(notAFloatingPointValue(panel.text(field)).message());
    const std::string stepped = *steppedFieldText(panel.text(field), units, *separator);
    // Digits, a sign, a separator and an exponent: one character each in the window too.
    if (stepped.size() > kLongestFieldText)
        return fieldTextTooLongReason();
    panel.setText(field, stepped);
    if (drawing.core().okAppliesUnitLength())
        return std::nullopt;
    const ReadingWith reading(drawing, *separator);
    return drawing.lastCommandPlotsSelectedKind() ? drawing.plotInPlaceOfLast() : drawing.plotOrTakeBack();
}

}  // namespace kurvix
