// SPDX-License-Identifier: MIT
#pragma once

namespace kurvix {

// While it lives, a display the toolkit cannot open ends the program with one
// line on standard error naming the display (on Windows, the toolkit's reason),
// and status 1, instead of the
// toolkit's page of plugin messages and an abort. What the toolkit says
// meanwhile is held back and passed on once the display is open.
class DisplayFailureReport {
public:
    // Before QApplication, which takes its own options out of argv.
    DisplayFailureReport(int argc, const char* const* argv);
    // Once QApplication is made: the display is open.
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;
};

}  // namespace kurvix
