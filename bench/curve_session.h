// SPDX-License-Identifier: MIT
#pragma once

#include "form/form_core.h"

namespace kurvix::bench {

// `count` curves as the user plots them, going round the kinds' cases: the
// kind chosen, its fields typed, "ok".
void plotCurves(FormCore& core, int count);

}  // namespace kurvix::bench
