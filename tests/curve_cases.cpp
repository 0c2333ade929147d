// SPDX-License-Identifier: MIT
#include "curve_cases.h"

namespace kurvix::testing {

// Turns each curve case into a script for the trace runner and checks what the last click prints.
// drawCurve writes the actions in the order they must run, ending in "state" and the "ok" click,
// and returns the events of that click alone. The parameterised test compares them with the case's
// counts, error box and chosen events, while the two small functions give GoogleTest the case's
// name.
void PrintTo(const CurveCase& curve, std::ostream* out) { *out << curve.name; }

std::string caseName(const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; }

TraceRun drawCurve(const char* menuItem, const std::vector<std::string>& fields, int unitLength,
                   PixelSize clientSize)
{
    std::string script;
    // The unit length is typed into Edit1 too, so it must be applied before the kind's own fields
    // are set.
    if (unitLength != kStartingUnitLength)
        script += "click N19\nset Edit1 " + std::to_string(unitLength) + "\nclick Button1\n";
    script += std::string("click ") + menuItem + "\n";
    for (std::size_t field = 0; field < fields.size(); ++field)
        script += "set Edit" + std::to_string(field + 1) + " " + fields[field] + "\n";
    // The size comes last: "ok" takes the client area it finds.
    if (clientSize.width != kStartingClientSize.width || clientSize.height != kStartingClientSize.height)
        script += "size " + std::to_string(clientSize.width) + " " + std::to_string(clientSize.height) + "\n";
    // The state printed before "ok" marks where its events begin.
    return runTraceAfterLastState(script + "state\nclick Button1\n");
}

TEST_P(Curves, PutEachPointWhereTheFormulaDoes)
{
    const CurveCase& curve = GetParam();
    const TraceRun run = drawCurve(curve.menuItem, curve.fields, curve.unitLength, curve.clientSize);
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(run.eventsStartingWith("pixel ").size(), curve.pixelCount);
    // Stopping on a wrong count keeps back() below off an empty list: a case with an error needs
    // at least one event.
    ASSERT_EQ(run.events.size(), curve.pixelCount + (curve.error ? 1 : 0))
        << (run.events.empty() ? "" : run.events.back());
    if (curve.error) {
        EXPECT_EQ(run.events.back(), std::string("error ") + curve.error);
    }
    for (const auto& [index, event] : curve.eventsAt)
        EXPECT_EQ(run.events[index], event) << "event " << index;
}

}  // namespace kurvix::testing
