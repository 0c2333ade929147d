// kurvix-trace: plays a scripted session of Kurvix without a window and prints
// every pixel, box and pause the program produces.

#include <iostream>

#include "app/command_line.h"
#include "files/whole_file.h"
#include "tools/scenario_runner.h"

int main(int argc, char* argv[])
{
    if (const auto status = kurvix::answerHelpOrVersion(kurvix::Program::trace, argc, argv, std::cout))
        return *status;
    if (const auto status = kurvix::rejectArguments(kurvix::Program::trace, argc, argv, std::cerr))
        return *status;
    kurvix::reportFileSizeLimitAsWriteError();
    std::ios::sync_with_stdio(false);
    const int status = kurvix::runScenario(std::cin, std::cout, std::cerr);
    std::cout.flush();
    // Events that did not reach a full disk or a file-size limit are not a
    // finished run.
    if (!std::cout) {
        std::cerr << "kurvix-trace: cannot write the events to standard output\n";
        return 3;
    }
    return status;
}
