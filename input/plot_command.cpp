// SPDX-License-Identifier: MIT
#include "input/plot_command.h"

#include <array>
#include <optional>

#include "input/function_kind.h"
#include "input/number_conversion.h"
#include "plot/canvas_curves.h"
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
    const std::optional<FunctionKind> kind = panel.selectedKind();
    if (!kind)
        return;
    const FunctionKindInfo& info = kindInfo(*kind);
    const Coefficients coefficients = parseCoefficients(panel, info.fieldCount, localeDecimalSeparator);
    CurveFacts facts{static_cast<std::size_t>(*kind), {}, coefficients, unitLength, frame.cx, frame.cy};
    for (std::size_t field = 0; field < facts.fields.size(); ++field)
        facts.fields[field] = panel.text(kCoefficientFields[field]);
    surface.curveStarting(facts);
    try {
        info.plotter(frame, coefficients);
    } catch (...) {
        surface.curveEnded(true);
        throw;
    }
    surface.curveEnded(false);
}

}  // namespace kurvix
