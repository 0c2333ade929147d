#include "trace_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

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
    const std::string scriptPath = temporaryPath("kurvix-script-");
    const std::string outPath = temporaryPath("kurvix-out-");
    const std::string errPath = temporaryPath("kurvix-err-");
    std::ofstream(scriptPath, std::ios::binary) << script;

    const std::string command = std::string("'") + KURVIX_TRACE_PATH + "' <'" + scriptPath +
                                "' >'" + outPath + "' 2>'" + errPath + "'";
    const int status = std::system(command.c_str());

    TraceRun run;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(slurp(outPath));
    for (std::string line; std::getline(out, line);)
        run.events.push_back(line);
    run.diagnostics = slurp(errPath);
    for (const std::string& path : {scriptPath, outPath, errPath})
        std::remove(path.c_str());
    return run;
}

std::string pixel(int x, int y, const char* color)
{
    return "pixel " + std::to_string(x) + " " + std::to_string(y) + " " + color;
}

}  // namespace kurvix::testing
