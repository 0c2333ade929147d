// SPDX-License-Identifier: MIT
#include "input/plot_command.h"

#include <array>
#include <optional>

#include "input/function_kind.h"
#include "input/number_conversion.h"
#include "plot/plot_frame.h"

namespace kurvix {

// The count must not exceed 4, the size of the array. Fields are read in order, so the first bad
// one is the one reported; with a count of 2, c and d are 0.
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
    const std::optional<FunctionKind> kind = panel.selectedKind();
    if (!kind)
        return;
    const FunctionKindInfo& info = kindInfo(*kind);
    // Every field is parsed before the plotter is called, so a bad field throws before any point
    // of the curve is drawn.
    info.plotter(frame, parseCoefficients(panel, info.fieldCount, localeDecimalSeparator));
}

}  // namespace kurvix
