// SPDX-License-Identifier: MIT
#include "trace_harness.h"

#include <sstream>

#include "input/decimal_separator.h"
#include "input/panel.h"
#include "program_run.h"
#include "tools/scenario_runner.h"

namespace kurvix::testing {

namespace {

// Turns a finished scenario into a TraceRun that tests can compare line by line. Two of the
// runners play the script through runScenario over string streams in this process; the third hands
// it to the program at KURVIX_TRACE_PATH. All three end in runOf, which splits the output at
// newlines, so a final newline adds no empty event. The two filters return copies in printed
// order.
TraceRun runOf(int exitStatus, const std::string& out, std::string diagnostics)
{
    TraceRun run;
    run.exitStatus = exitStatus;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        run.events.push_back(line);
    run.diagnostics = std::move(diagnostics);
    return run;
}

}  // namespace

std::vector<std::string> TraceRun::eventsStartingWith(std::string_view prefix) const
{
    std::vector<std::string> matching;
    for (const std::string& event : events)
        if (event.starts_with(prefix))
            matching.push_back(event);
    return matching;
}

std::vector<std::string> TraceRun::eventsNotStartingWith(std::string_view prefix) const
{
    std::vector<std::string> others;
    for (const std::string& event : events)
        if (!event.starts_with(prefix))
            others.push_back(event);
    return others;
}

TraceRun runTrace(std::string_view script)
{
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    std::ostringstream diagnostics;
    const int status = runScenario(in, out, diagnostics, localeDecimalSeparator());
    return runOf(status, out.str(), diagnostics.str());
}

TraceRun runTraceAfterLastState(std::string_view script)
{
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    std::ostringstream diagnostics;
    const int status = runScenario(in, out, diagnostics, localeDecimalSeparator());
    const std::string events = out.str();
    // Only the events after the state are split into lines: those before it
    // may be the hundreds of thousands of pixels of a blanked canvas.
    std::size_t start = events.rfind("\nunit ");
    if (start == std::string::npos && events.starts_with("unit "))
        start = 0;
    // The first step goes from the newline before the unit line to the one that ends it; the
    // kControlCount further steps pass one line each, hence <=. If the output begins with the unit
    // line, start is 0 and the search from 1 finds that same line end.
    for (std::size_t line = 0; start != std::string::npos && line <= kControlCount; ++line)
        start = events.find('\n', start + 1);
    // With no state, or with output that breaks off inside one, the events are empty, but exit
    // status and diagnostics are still reported.
    return runOf(status, start == std::string::npos ? "" : events.substr(start + 1), diagnostics.str());
}

TraceRun runTraceProgram(std::string_view script)
{
    const ProgramRun run = runProgram(KURVIX_TRACE_PATH, "", script);
    return runOf(run.exitStatus, run.out, run.errors);
}

std::string pixel(int x, int y, const char* color)
{
    return "pixel " + std::to_string(x) + " " + std::to_string(y) + " " + color;
}

}  // namespace kurvix::testing
