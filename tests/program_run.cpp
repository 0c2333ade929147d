// SPDX-License-Identifier: MIT
#include "program_run.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kurvix::testing {

namespace {

namespace fs = std::filesystem;

// Runs a program through the platform's shell and collects its output, error text and exit status.
// The streams pass through three temporary files: the input is written first, the shell redirects
// to the other two, and they are read once the program has ended and then deleted.
std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// The quotes keep a path with spaces as one word for the shell.
std::string shellQuoted(const fs::path& path)
{
#ifdef _WIN32
    return '"' + path.string() + '"';
#else
    return '\'' + path.string() + '\'';
#endif
}

// The status the program ended with, from what std::system returned.
int exitStatusOf(int systemResult)
{
#ifdef _WIN32
    return systemResult;
#else
    // A POSIX wait status packs the exit code with other bits; -1 marks an end other than a normal
    // exit.
    return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
#endif
}

// Runs the command line through the shell. On Windows std::system returns -1
// when no command processor could be started at all, which under wine now and
// then happens to a single start on a busy machine: the program never ran, so
// that start is tried again, a few times at most. Any status of the program
// itself is returned as it is.
int systemStatus(const std::string& command)
{
    int result = std::system(command.c_str());
#ifdef _WIN32
    for (int retry = 0; result == -1 && retry < 3; ++retry)
        result = std::system(command.c_str());
#endif
    return result;
}

}  // namespace

fs::path temporaryFile(std::string_view stem)
{
    // Static, so successive calls continue one random sequence.
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path path = fs::temp_directory_path() / (std::string(stem) + std::to_string(random()));
        // "x" fails when the file is there already, so no two callers share one.
        if (std::FILE* file = std::fopen(path.string().c_str(), "wbx")) {
            // The empty file stays to reserve its name; removing it is left to the caller.
            std::fclose(file);
            return path;
        }
    }
    throw std::runtime_error("cannot create a temporary file");
}

ProgramRun runProgram(const std::string& program, const std::string& arguments, std::string_view input,
                      std::initializer_list<const char*> unset)
{
    const fs::path inPath = temporaryFile("kurvix-in-");
    const fs::path outPath = temporaryFile("kurvix-out-");
    const fs::path errorsPath = temporaryFile("kurvix-errors-");
    std::ofstream(inPath, std::ios::binary) << input;

    std::string command;
#ifndef _WIN32
    command = "env";
    for (const char* name : unset)
        command += std::string(" -u ") + name;
    command += ' ';
#else
    (void)unset;  // no display to take away
#endif
    command += shellQuoted(program) + ' ' + arguments + " <" + shellQuoted(inPath) + " >" + shellQuoted(outPath) + " 2>" +
               shellQuoted(errorsPath);
#ifdef _WIN32
    // cmd.exe drops the first and the last quote of the whole line.
    command = '"' + command + '"';
#endif
    ProgramRun run;
    run.exitStatus = exitStatusOf(systemStatus(command));
    run.out = contentsOf(outPath);
    run.errors = contentsOf(errorsPath);
    for (const fs::path& path : {inPath, outPath, errorsPath})
        fs::remove(path);
    return run;
}

}  // namespace kurvix::testing
