// SPDX-License-Identifier: MIT
// kurvix-trace: plays a scripted session of Kurvix without a window and prints
// every pixel, box and pause the program produces.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "files/whole_file.h"
#include "input/decimal_separator.h"
#include "plot/x87_instructions.h"
#include "tools/scenario_runner.h"
#include "tools/trace_help.h"

namespace {

// On Windows the standard streams are binary, as they are elsewhere: a script
// is read byte for byte and every line printed ends in LF alone, so that the
// output of a session is the same bytes on every platform.
void useBinaryStandardStreams()
{
#ifdef _WIN32
    for (std::FILE* stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
#endif
}

// Why the standard input is no script to read, if it is not: a folder, or a
// descriptor that is not open.
const char* unreadableInput()
{
    struct stat status {};
    if (::fstat(::fileno(stdin), &status) != 0)
        return std::strerror(errno);
    if ((status.st_mode & S_IFMT) == S_IFDIR)
        return "it is a folder, not a file";
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    useBinaryStandardStreams();
    if (!kurvix::x87::useExtendedPrecisionRoundingToNearest()) {
        std::cerr << "kurvix-trace: the x87 unit cannot be set to a 64-bit mantissa\n";
        return 1;
    }
    if (const auto status = kurvix::answerHelpOrVersion(kurvix::kTraceProgram, argc, argv, std::cout))
        return *status;
    if (const auto status = kurvix::rejectArguments(kurvix::kTraceProgram, argc, argv, std::cerr))
        return *status;
    kurvix::reportFileSizeLimitAsWriteError();
    if (const char* reason = unreadableInput()) {
        std::cerr << "kurvix-trace: cannot read the script from standard input: " << reason << '\n';
        return 2;
    }
    std::ios::sync_with_stdio(false);
    const int status = kurvix::runScenario(std::cin, std::cout, std::cerr, kurvix::localeDecimalSeparator());
    std::cout.flush();
    // Events that did not reach a full disk or a file-size limit are not a
    // finished run.
    if (!std::cout) {
        std::cerr << "kurvix-trace: cannot write the events to standard output\n";
        return 3;
    }
    return status;
}
