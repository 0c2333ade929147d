// SPDX-License-Identifier: MIT
#include "bench/kind_cases.h"

#include <utility>
#include <variant>

#include "input/plot_command.h"
#include "input/unit_length_setting.h"

namespace kurvix::bench {

void typeSamples(const KindCase& kindCase, Panel& panel)
{
    // Every coefficient field is written, even when the kind reads fewer; sampleFields is indexed
    // in step, so it needs an entry for each.
    for (std::size_t field = 0; field < kCoefficientFields.size(); ++field)
        panel.setText(kCoefficientFields[field], kindCase.sampleFields[field]);
    if (const auto* typed = std::get_if<TypedFormula>(&kindCase.formula))
        panel.setText(kFormulaField, typed->sampleText);
}

void enter(const KindCase& kindCase, Panel& panel)
{
    selectKind(panel, kindCase.kind);
    typeSamples(kindCase, panel);
}

ReadCase readCase(const KindCase& kindCase)
{
    Panel panel;
    enter(kindCase, panel);
    // A fixed formula needs just its fieldCount coefficients converted; typed stays empty.
    if (!hasTypedFormula(kindCase))
        return {parseCoefficients(panel, kindCase.fieldCount, '.'), std::nullopt};
    TypedCurve curve = parseTypedCurve(panel, '.');
    return {curve.parameters, std::move(curve.function)};
}

void plotUnchecked(const KindCase& kindCase, Surface& surface, std::int32_t unitLength, const ReadCase& read)
{
    const UncheckedPlotFrame frame = UncheckedPlotFrame::centredOn(surface, unitLength);
    if (const auto* fixed = std::get_if<FixedFormula>(&kindCase.formula))
        fixed->uncheckedPlotter(frame, read.k);
    else
        plotTypedFunction(frame, *read.typed, read.k);
}

CaseDrawings drawBothWays(const KindCase& kindCase)
{
    Panel panel;
    enter(kindCase, panel);
    // Each way draws on a surface of its own at the same unit length, and readCase fills a
    // separate panel, so the two pixel lists can be compared directly.
    testing::RecordingSurface checked;
    plotSelectedKind(panel, checked, kStartingUnitLength, '.');
    testing::RecordingSurface unchecked;
    plotUnchecked(kindCase, unchecked, kStartingUnitLength, readCase(kindCase));
    return {std::move(checked.pixels), std::move(unchecked.pixels)};
}

}  // namespace kurvix::bench
