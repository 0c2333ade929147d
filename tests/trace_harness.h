#pragma once

#include <cstdint>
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

// The event kurvix-trace prints for a pixel, e.g. "pixel 316 380 red".
std::string pixelEvent(std::int32_t x, std::int32_t y, std::string_view color = "red");

}  // namespace kurvix::testing
