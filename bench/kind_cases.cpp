// SPDX-License-Identifier: MIT
#include "bench/kind_cases.h"

#include "input/plot_command.h"
#include "input/unit_length_setting.h"

namespace kurvix::bench {

// Runs a case both as the plot command and as the bare formula. Both start from enter(), so the
// formula's coefficients come from the same field texts that the command reads.
void enter(const KindCase& kindCase, Panel& panel)
{
    selectKind(panel, kindCase.kind);
    for (std::size_t field = 0; field < kCoefficientFields.size(); ++field)
        panel.setText(kCoefficientFields[field], kindCase.sampleFields[field]);
}

Coefficients coefficientsOf(const KindCase& kindCase)
{
    Panel panel;
    enter(kindCase, panel);
    return parseCoefficients(panel, kindCase.fieldCount, '.');
}

void plotUnchecked(const KindCase& kindCase, Surface& surface, std::int32_t unitLength, const Coefficients& k)
{
    // The frame is worked out from the surface anew on each call, so a timed call includes that
    // cost.
    kindCase.uncheckedPlotter(UncheckedPlotFrame::centredOn(surface, unitLength), k);
}

CaseDrawings drawBothWays(const KindCase& kindCase)
{
    Panel panel;
    enter(kindCase, panel);
    testing::RecordingSurface checked;
    plotSelectedKind(panel, checked, kStartingUnitLength, '.');
    // A second surface keeps the two pixel lists apart for the caller to compare.
    testing::RecordingSurface unchecked;
    plotUnchecked(kindCase, unchecked, kStartingUnitLength, coefficientsOf(kindCase));
    return {std::move(checked.pixels), std::move(unchecked.pixels)};
}

}  // namespace kurvix::bench
