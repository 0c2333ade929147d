#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kurvix::testing {

// What kurvix-trace printed for a script.
struct TraceRun {
    int exitStatus = -1;
    std::vector<std::string> events;  // standard output, one line each
    std::string diagnostics;          // standard error

    // The events that start with `prefix` (e.g. "pixel ", "error ").
    std::vector<std::string> eventsStartingWith(std::string_view prefix) const;
};

TraceRun runTrace(std::string_view script);

}  // namespace kurvix::testing
