// SPDX-License-Identifier: MIT
#include "bench/curve_session.h"

#include "bench/kind_cases.h"

namespace kurvix::bench {

void plotCurves(FormCore& core, int count)
{
    for (int i = 0; i < count; ++i) {
        // The index wraps at the table's size, so a count beyond the number of cases starts again
        // from the first kind.
        const KindCase& kindCase = kKindCases[static_cast<std::size_t>(i) % kKindCases.size()];
        core.click(kindCase.menuItem);
        typeSamples(kindCase, core.panel());
        core.click("Button1");
    }
}

}  // namespace kurvix::bench
