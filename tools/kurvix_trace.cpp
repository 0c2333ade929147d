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
    return status;
}
