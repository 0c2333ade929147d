// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "expected_state.h"

namespace kurvix::testing {

// What kurvix-trace printed for a script.
struct TraceRun {
    int exitStatus = -1;
    std::vector<std::string> events;  // standard output, one line each
    std::string diagnostics;          // standard error

    // The events that start with `prefix` (e.g. "pixel ", "error "), or all
    // the others.
    std::vector<std::string> eventsStartingWith(std::string_view prefix) const;
    std::vector<std::string> eventsNotStartingWith(std::string_view prefix) const;
};

// Plays the script through the runner's core in this process.
TraceRun runTrace(std::string_view script);

// Plays the script through the runner's core and keeps only the events after
// the last `state` it prints.
TraceRun runTraceAfterLastState(std::string_view script);

// Plays the script through the kurvix-trace program, as a user runs it.
TraceRun runTraceProgram(std::string_view script);

// The event of one pixel set.
std::string pixel(int x, int y, const char* color = "red");

// How many pixels blanking the canvas and drawing the axes set.
inline constexpr std::size_t kBlankCanvasPixels = 801 * 801;
inline constexpr std::size_t kAxesPixels = 2 * 801 + 2 * 5 * 801;

}  // namespace kurvix::testing
