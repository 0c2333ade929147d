// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

namespace kurvix {

// Plays a scripted session (one action a line) against the window's core and
// writes every event to `events`. Returns the process exit status: 0 at the end
// of the script or when the window closes, 2 at the first bad line and 3 at the
// first picture that cannot be saved, both reported on `diagnostics`.
// `decimalSeparator` is the one "ok" reads fields with besides the point,
// until a `decimal-separator` line names another.
int runScenario(std::istream& script, std::ostream& events, std::ostream& diagnostics, char decimalSeparator);

}  // namespace kurvix
