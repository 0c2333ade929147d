// SPDX-License-Identifier: MIT
#include "trace_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "input/panel.h"
#include "tools/scenario_runner.h"

namespace kurvix::testing {

namespace {

std::string temporaryPath(const char* stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("cannot create a temporary file");
    close(fd);
    return pattern;
}

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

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
    const int status = runScenario(in, out, diagnostics);
    return runOf(status, out.str(), diagnostics.str());
}

TraceRun runTraceAfterLastState(std::string_view script)
{
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    std::ostringstream diagnostics;
    const int status = runScenario(in, out, diagnostics);
    const std::string events = out.str();
    // Only the events after the state are split into lines: those before it
    // may be the hundreds of thousands of pixels of a blanked canvas.
    std::size_t start = events.rfind("\nunit ");
    if (start == std::string::npos && events.starts_with("unit "))
        start = 0;
    for (std::size_t line = 0; start != std::string::npos && line <= kControlCount; ++line)
        start = events.find('\n', start + 1);
    return runOf(status, start == std::string::npos ? "" : events.substr(start + 1), diagnostics.str());
}

TraceRun runTraceProgram(std::string_view script)
{
    const std::string scriptPath = temporaryPath("kurvix-script-");
    const std::string outPath = temporaryPath("kurvix-out-");
    const std::string errPath = temporaryPath("kurvix-err-");
    std::ofstream(scriptPath, std::ios::binary) << script;

    const std::string command = std::string("'") + KURVIX_TRACE_PATH + "' <'" + scriptPath +
                                "' >'" + outPath + "' 2>'" + errPath + "'";
    const int status = std::system(command.c_str());

    const TraceRun run = runOf(WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outPath), slurp(errPath));
    for (const std::string& path : {scriptPath, outPath, errPath})
        std::remove(path.c_str());
    return run;
}

std::string pixel(int x, int y, const char* color)
{
    return "pixel " + std::to_string(x) + " " + std::to_string(y) + " " + color;
}

}  // namespace kurvix::testing
