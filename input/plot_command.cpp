// SPDX-License-Identifier: MIT
#include "input/plot_command.h"

#include <array>

#include "input/function_kind.h"
#include "input/number_conversion.h"
#include "plot/plot_frame.h"

namespace kurvix {

Coefficients parseCoefficients(const Panel& panel, int count, char separator)
{
    std::array<double, 4> values{};
    for (int field = 0; field < count; ++field)
        values[static_cast<std::size_t>(field)] =
            parseFloatField(panel.text(kCoefficientFields[static_cast<std::size_t>(field)]), separator);
    return Coefficients{values[0], values[1], values[2], values[3]};
}

void plotSelectedKind(const Panel& panel, Surface& surface, std::int32_t unitLength,
                      char localeDecimalSeparator)
{
    const PlotFrame frame = PlotFrame::centredOn(surface, unitLength);
    for (const FunctionKindInfo& kind : kFunctionKinds) {
        if (panel.text(ControlId::Label1) != kind.caption)
            continue;
        const Coefficients coefficients =
            parseCoefficients(panel, kind.fieldCount, localeDecimalSeparator);
        kind.plotter(frame, coefficients);
    }
}

}  // namespace kurvix
