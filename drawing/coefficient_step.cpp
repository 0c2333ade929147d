// SPDX-License-Identifier: MIT
#include "drawing/coefficient_step.h"

#include "input/decimal_number.h"
#include "input/number_conversion.h"

namespace kurvix {

std::optional<std::string> stepCoefficient(Drawing& drawing, ControlId field, std::int64_t units)
{
    Panel& panel = drawing.core().panel();
    const std::optional<std::string> stepped = steppedFieldText(panel.text(field), units, drawing.core().decimalSeparator());
    if (!stepped)
        return errorBoxText(notAFloatingPointValue(panel.text(field)).message());
    panel.setText(field, *stepped);
    if (drawing.core().okAppliesUnitLength())
        return std::nullopt;
    return drawing.lastCommandPlotsSelectedKind() ? drawing.plotInPlaceOfLast() : drawing.plotOrTakeBack();
}

}  // namespace kurvix
